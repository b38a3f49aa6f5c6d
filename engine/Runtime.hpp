// The game's runtime: kinds, screens, entities and the fixed-order frame.
//
// One frame runs, strictly in this order: timers that are due; pointer and key events; per-frame
// updates; movement of moving entities; overlap events; drawing. Sprite animation advances after
// drawing, and a screen change asked for during the frame takes effect when the frame ends.
// A frame may also be updated without being drawn (a driver catching up after a slow spell
// draws only the last of the frames it runs): it then ends as the next frame starts, so a frame
// that is drawn shows exactly what it would have shown had every frame been drawn.
#pragma once

#include "engine/Entity.hpp"
#include "engine/MessageBox.hpp"
#include "engine/Screen.hpp"
#include "engine/Services.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {
enum class Key;
struct InputEvent;
} // namespace platform

namespace engine {

struct PressTarget;

// A kind, family, screen or sprite that the game names but never registered: a fault in the
// game's code, reported with the name in every build rather than left to a debug assertion.
class UnknownName : public std::logic_error {
public:
    UnknownName(std::string_view what, std::string_view name);
};

class Runtime {
public:
    using KindFactory = std::function<std::unique_ptr<Entity>()>;
    using FamilyFactory = std::function<std::unique_ptr<Entity>(int number)>;

    explicit Runtime(Services services);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Registration, before the first screen starts. A screen whose upright layout names other
    // kinds than its layout, or in another order, is refused (std::logic_error).
    void registerKind(std::string name, KindFactory factory);
    void registerFamily(std::string base, int first, int last, FamilyFactory factory);
    void registerScreen(ScreenDef screen);

    // The kind named `name` ("StartRoll", "Normal17"); none when no such kind is registered.
    std::optional<Kind> kindNamed(std::string_view name) const;
    // Throws UnknownName unless `familyOrKind` is a registered kind, family or family member.
    void requireKnown(std::string_view familyOrKind) const;
    // What `familyOrKind` names, for comparing kinds by number; throws UnknownName as above.
    KindMatch matchFor(std::string_view familyOrKind) const;

    bool hasScreen(std::string_view screen) const;
    // Builds `screen` at once; the program's entry uses it for the first screen.
    void start(std::string_view screen);
    // Leaves the current screen for `screen` when this frame ends.
    void gotoScreen(std::string_view screen);
    // Ends and builds the current screen again when this frame ends.
    void restartScreen();
    const std::string& screenName() const { return screen_ ? screen_->name : noScreen_; }
    // The canvas the screen is laid out on now. It follows the window's shape: a frame starts
    // on the canvas that fits the window, and every entity is placed again when that changes.
    platform::Orientation orientation() const { return services_.canvas.orientation(); }
    void endProgram() { ended_ = true; }
    bool ended() const { return ended_; }

    // Entities. Creation runs the kind's creation handler; destruction its destruction handler,
    // and the entity receives no event afterwards.
    Entity& create(Kind kind, double x, double y);
    Entity& create(std::string_view kindName, double x, double y);
    void destroy(Entity& entity);
    // Destroys every entity of a kind ("Normal5") or of a family ("Normal").
    void destroyAll(std::string_view familyOrKind);
    bool exists(std::string_view familyOrKind) const;
    int count(std::string_view familyOrKind) const;
    // Every entity on the screen, living or about to be removed at the end of the frame.
    std::size_t entityCount() const { return entities_.size(); }
    // The first living entity of a kind or family, or null.
    Entity* find(std::string_view familyOrKind) const;
    // Turns `entity` into `kind` in place: same position and place in the drawing order, the new
    // kind's look and handlers, and neither a creation nor a destruction handler runs.
    Entity& changeKind(Entity& entity, Kind kind);
    // Calls `visit` for every living entity, in creation order.
    void forEach(const std::function<void(Entity&)>& visit) const;

    // Runs one frame up to its drawing: timers, events, updates, movement and overlaps. The frame
    // ends (sprite animation advances, a screen change asked for takes effect) when it is drawn,
    // or when the next frame starts if it is not.
    void update();
    // Draws the frame last updated, as it stands after its overlaps, then ends it. Without a frame
    // updated since the last drawing, draws the screen as it stands.
    void draw();
    // One frame updated and drawn, as a display that shows every frame sees it.
    void step() {
        update();
        draw();
    }
    long frameNumber() const { return frameNumber_; }
    // Frames the game has advanced: it stands still while the modal message box is up, and the
    // entities' timers count by it.
    long clock() const { return clock_; }
    // The back key arrived with this frame's events.
    bool backPressed() const { return backPressed_; }
    // Does what the back key does on the current screen (its BackKey); the runtime calls it
    // after the frame's updates when the back key came, and a screen's own way back (a home
    // button) may call it at any time.
    void goBack();

    // The press look: a control that accepts a press shows it pushed in while the pointer stays
    // down and for at least kPressLookFrames frames from the press (0.1 s), so that a quick tap
    // on a phone is seen too. One control shows it at a time: the one that accepted the latest
    // press. It follows the control through a change of kind and ends with it or its screen.
    static constexpr int kPressLookFrames = 6;
    void showPress(Entity& entity);
    bool showsPress(const Entity& entity) const;

    // The entities a press at (x, y) would reach now, in the screen's order: those whose press
    // area holds the point (engine/PressAreas.hpp). The message box and a holding panel aside.
    std::vector<Entity*> pressTargetsAt(double x, double y);

    // Presses `entity` as a click on it does: unless an entity takes every press (which then
    // gets it instead). For keys that stand for a control.
    void pressAsClicked(Entity& entity);

    // A panel over the screen (the game's history, say) holds it: until `release` or its end, each
    // press goes only to its onHeldPress and the back key to its onBack. The message box still
    // comes first while it is up.
    void hold(Entity& holder) { holder_ = &holder; }
    void release(const Entity& holder) {
        if (holder_ == &holder)
            holder_ = nullptr;
    }
    const Entity* holder() const { return holder_; }

    // The modal message box: while it is up nothing else on the screen advances or reacts;
    // `afterOk` runs when the player dismisses it.
    void showMessage(std::string text, std::function<void()> afterOk = {});
    bool messageShowing() const { return message_.showing(); }
    const std::string& messageText() const { return message_.text(); }
    Box messageOkBox() const;

    void setBackgroundVisible(bool visible) { backgroundVisible_ = visible; }
    bool backgroundVisible() const { return backgroundVisible_; }

    Services& services() { return services_; }
    const Services& services() const { return services_; }

private:
    struct Family {
        int first = 0;
        int last = 0;
        FamilyFactory factory;
        int id = 0;
    };

    std::unique_ptr<Entity> make(Kind kind) const;
    Entity& adopt(std::unique_ptr<Entity> entity, double x, double y);
    const ScreenDef& screenNamed(std::string_view screen) const;
    void buildScreen(const ScreenDef& screen);
    // Turns to the canvas that fits the window, between frames, if it is not the one in use.
    void followWindow();
    void runTimers();
    void runEvents();
    // The entities a press at (x, y) reaches, into pressed_.
    void findPressed(double x, double y);
    void press(double x, double y);
    // The pointer, held down, moved to (x, y).
    void dragTo(double x, double y);
    void endDrag();
    // An entity ends or changes kind (into `replacement`, else null) during a drag.
    void forgetInDrag(const Entity& entity, Entity* replacement);
    void giveKey(platform::Key key);
    // Hands a press or the back key to the first entity that takes every press; false when none.
    bool pressTaken();
    void runUpdates();
    void runMovement();
    struct OverlapTargets {
        std::string_view familyOrKind; // as the watchers name it: they keep the text alive
        KindMatch match;
        std::vector<std::pair<Entity*, Box>> entities; // in the screen's order
        std::vector<std::pair<Entity*, Box>> before;   // the last frame's
        std::vector<std::uint32_t> byLeft;             // indices into entities, by left edge
        double widest = 0;
        bool filled = false;
    };
    void runOverlaps();
    std::vector<std::uint32_t> overlapping_; // reused by runOverlaps
    const OverlapTargets& overlapTargetsFor(std::string_view familyOrKind);
    void endFrame();
    void animate();
    void sweep();
    void dismissMessage();

    Services services_;
    // Looked up by std::string_view without making a string.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    template <typename T>
    using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;
    struct KindEntry {
        KindFactory factory;
        int id = 0;
    };
    ByName<KindEntry> kinds_;
    int lastKindId_ = 0; // kinds and families share the numbers
    ByName<Family> families_;
    ByName<ScreenDef> screens_;
    const ScreenDef* screen_ = nullptr;
    const ScreenDef* pendingScreen_ = nullptr;
    bool resetWhenLeaving_ = false; // the back key left for another screen: reset on its build
    std::string noScreen_;
    std::vector<std::unique_ptr<Entity>> entities_;
    std::vector<std::unique_ptr<Entity>> retired_; // replaced by a kind change this frame
    std::vector<Entity*> drawOrder_;
    // drawOrder_ points only at entities still held (none swept, replaced or ended with a
    // screen since it was made).
    bool drawOrderKept_ = false;
    std::vector<Entity*> pressed_;
    std::vector<PressTarget> pressTargets_; // reused by findPressed
    std::vector<Entity*> pressTargetEntities_;
    std::vector<std::size_t> pressHits_;
    struct Drag {
        Entity* origin = nullptr;     // the entity the drag started on; none without a drag
        double x = 0, y = 0;          // where the pointer was last
        std::vector<Entity*> crossed; // those the drag reached, the origin first
    };
    Drag drag_;
    std::vector<OverlapTargets> overlapTargets_;
    std::vector<platform::InputEvent> events_;
    ModalMessage message_;
    struct PressLook {
        const Entity* entity = nullptr;
        long since = 0; // the frame of the press
        bool held = false;
    };
    PressLook pressLook_;
    long frameNumber_ = 0;
    long clock_ = 0;
    long nextSerial_ = 0;
    bool backPressed_ = false;
    Entity* holder_ = nullptr; // the panel holding the screen, if any
    bool ended_ = false;
    bool backgroundVisible_ = true;
    bool sweepNeeded_ = false;
    bool frameEndPending_ = false; // a frame was updated and has not ended yet
};

} // namespace engine
