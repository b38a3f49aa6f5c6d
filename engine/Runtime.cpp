#include "engine/Runtime.hpp"

#include "engine/PressAreas.hpp"
#include "platform/Canvas.hpp"
#include "platform/Input.hpp"
#include "platform/SpriteManifest.hpp"
#include "state/GameState.hpp"
#include "theme/Theme.hpp"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <utility>

namespace engine {
namespace {

bool onCanvas(platform::CanvasSize canvas, double x, double y) {
    return x >= 0 && x < canvas.width && y >= 0 && y < canvas.height;
}

} // namespace

UnknownName::UnknownName(std::string_view what, std::string_view name)
    : std::logic_error("unknown " + std::string(what) + " \"" + std::string(name) + "\"") {}

Runtime::Runtime(Services services) : services_(services) {}

Runtime::~Runtime() = default;

void Runtime::registerKind(std::string name, KindFactory factory) {
    KindEntry& entry = kinds_[std::move(name)];
    entry.factory = std::move(factory);
    if (entry.id == 0)
        entry.id = ++lastKindId_;
}

void Runtime::registerFamily(std::string base, int first, int last, FamilyFactory factory) {
    assert(first > 0 && first <= last);
    Family& family = families_[std::move(base)];
    const int id = family.id != 0 ? family.id : ++lastKindId_;
    family = Family{first, last, std::move(factory), id};
}

void Runtime::registerScreen(ScreenDef screen) {
    if (!screen.uprightLayout.empty()) {
        const bool same =
            std::equal(screen.layout.begin(), screen.layout.end(), screen.uprightLayout.begin(),
                       screen.uprightLayout.end(),
                       [](const LayoutItem& a, const LayoutItem& b) { return a.kind == b.kind; });
        if (!same)
            throw std::logic_error("the screen " + screen.name +
                                   " places other entities upright than in its layout");
    }
    std::string name = screen.name;
    screens_[std::move(name)] = std::move(screen);
}

std::optional<Kind> Runtime::kindNamed(std::string_view name) const {
    for (const auto& [kindName, entry] : kinds_)
        if (kindName == name)
            return Kind(kindName);
    for (const auto& [base, family] : families_) {
        if (name.substr(0, base.size()) != base || name.size() == base.size())
            continue;
        const std::string_view digits = name.substr(base.size());
        int number = 0;
        const auto [end, ec] =
            std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (ec == std::errc{} && end == digits.data() + digits.size() && digits.front() != '0' &&
            number >= family.first && number <= family.last)
            return Kind(base, number);
    }
    return std::nullopt;
}

void Runtime::requireKnown(std::string_view familyOrKind) const { (void)matchFor(familyOrKind); }

KindMatch Runtime::matchFor(std::string_view familyOrKind) const {
    if (const auto kind = kinds_.find(familyOrKind); kind != kinds_.end())
        return KindMatch{kind->second.id, 0};
    if (const auto family = families_.find(familyOrKind); family != families_.end())
        return KindMatch{family->second.id, 0};
    // A family member: the base before the trailing digits, else any base it starts with.
    const std::size_t digits = familyOrKind.find_last_not_of("0123456789") + 1;
    if (digits > 0 && digits < familyOrKind.size()) {
        const std::string_view number = familyOrKind.substr(digits);
        int value = 0;
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
        const auto family = families_.find(familyOrKind.substr(0, digits));
        if (family != families_.end() && ec == std::errc{} &&
            end == number.data() + number.size() && number.front() != '0' &&
            value >= family->second.first && value <= family->second.last)
            return KindMatch{family->second.id, value};
    }
    if (const std::optional<Kind> kind = kindNamed(familyOrKind))
        return KindMatch{families_.find(kind->base())->second.id, kind->number()};
    throw UnknownName("kind", familyOrKind);
}

std::unique_ptr<Entity> Runtime::make(Kind kind) const {
    std::unique_ptr<Entity> made;
    int id = 0;
    if (kind.numbered()) {
        const auto it = families_.find(kind.base());
        if (it == families_.end() || kind.number() < it->second.first ||
            kind.number() > it->second.last)
            throw UnknownName("kind", kind.name());
        made = it->second.factory(kind.number());
        id = it->second.id;
    } else {
        const auto it = kinds_.find(kind.base());
        if (it == kinds_.end())
            throw UnknownName("kind", kind.name());
        made = it->second.factory();
        id = it->second.id;
    }
    made->kind_ = made->kind_.withId(id);
    return made;
}

Entity& Runtime::adopt(std::unique_ptr<Entity> entity, double x, double y) {
    Entity& adopted = *entity;
    adopted.runtime_ = this;
    adopted.serial_ = nextSerial_++;
    adopted.setPosition(x, y);
    adopted.resolveSprite();
    entities_.push_back(std::move(entity));
    return adopted;
}

Entity& Runtime::create(Kind kind, double x, double y) {
    Entity& entity = adopt(make(kind), x, y);
    entity.onCreate();
    return entity;
}

Entity& Runtime::create(std::string_view kindName, double x, double y) {
    const std::optional<Kind> kind = kindNamed(kindName);
    if (!kind)
        throw UnknownName("kind", kindName);
    return create(*kind, x, y);
}

void Runtime::destroy(Entity& entity) {
    if (!entity.alive_)
        return;
    entity.alive_ = false;
    if (pressLook_.entity == &entity)
        pressLook_ = {};
    forgetInDrag(entity, nullptr);
    sweepNeeded_ = true;
    release(entity);
    entity.onDestroy();
}

void Runtime::destroyAll(std::string_view familyOrKind) {
    const KindMatch match = matchFor(familyOrKind);
    for (std::size_t i = 0; i < entities_.size(); ++i) {
        Entity& entity = *entities_[i];
        if (entity.alive_ && match.matches(entity.kind()))
            destroy(entity);
    }
}

bool Runtime::exists(std::string_view familyOrKind) const { return find(familyOrKind) != nullptr; }

int Runtime::count(std::string_view familyOrKind) const {
    const KindMatch match = matchFor(familyOrKind);
    int total = 0;
    for (const auto& entity : entities_)
        if (entity->alive_ && match.matches(entity->kind()))
            ++total;
    return total;
}

Entity* Runtime::find(std::string_view familyOrKind) const {
    const KindMatch match = matchFor(familyOrKind);
    for (const auto& entity : entities_)
        if (entity->alive_ && match.matches(entity->kind()))
            return entity.get();
    return nullptr;
}

Entity& Runtime::changeKind(Entity& entity, Kind kind) {
    assert(entity.alive_);
    std::unique_ptr<Entity> replacement = make(kind);
    replacement->runtime_ = this;
    replacement->serial_ = entity.serial_;
    replacement->setPosition(entity.x(), entity.y());
    replacement->layoutSlot_ = entity.layoutSlot_;
    replacement->resolveSprite();
    Entity& changed = *replacement;
    const auto slot = std::find_if(entities_.begin(), entities_.end(),
                                   [&](const auto& held) { return held.get() == &entity; });
    assert(slot != entities_.end());
    // The old object may be running the handler that asked for the change: keep it alive
    // (but dead to events) until the frame ends.
    entity.alive_ = false;
    if (pressLook_.entity == &entity)
        pressLook_.entity = &changed;
    forgetInDrag(entity, &changed);
    release(entity);        // the new kind holds nothing until it asks
    drawOrderKept_ = false; // the old object goes at the frame's end
    retired_.push_back(std::move(*slot));
    *slot = std::move(replacement);
    return changed;
}

void Runtime::forEach(const std::function<void(Entity&)>& visit) const {
    for (std::size_t i = 0; i < entities_.size(); ++i)
        if (entities_[i]->alive_)
            visit(*entities_[i]);
}

bool Runtime::hasScreen(std::string_view screen) const {
    return screens_.find(screen) != screens_.end();
}

const ScreenDef& Runtime::screenNamed(std::string_view screen) const {
    const auto it = screens_.find(screen);
    if (it == screens_.end())
        throw UnknownName("screen", screen);
    return it->second;
}

void Runtime::start(std::string_view screen) {
    const ScreenDef& first = screenNamed(screen);
    services_.canvas.setOrientation(services_.canvas.fittingOrientation());
    buildScreen(first);
}

void Runtime::followWindow() {
    platform::Canvas& canvas = services_.canvas;
    const platform::Orientation fitting = canvas.fittingOrientation();
    if (fitting == canvas.orientation())
        return;
    canvas.setOrientation(fitting);
    if (screen_ == nullptr)
        return;
    const std::vector<LayoutItem>& places = screen_->placesOn(fitting);
    for (std::size_t i = 0; i < entities_.size(); ++i) {
        Entity& entity = *entities_[i];
        if (!entity.alive_ || entity.layoutSlot_ < 0)
            continue;
        const LayoutItem& place = places[static_cast<std::size_t>(entity.layoutSlot_)];
        entity.setPosition(place.x, place.y);
    }
    for (std::size_t i = 0; i < entities_.size(); ++i)
        if (entities_[i]->alive_)
            entities_[i]->onReorient();
    sweep();
    endDrag(); // the finger's way across the board was on the other canvas
}

void Runtime::gotoScreen(std::string_view screen) { pendingScreen_ = &screenNamed(screen); }

void Runtime::restartScreen() { pendingScreen_ = screen_; }

void Runtime::buildScreen(const ScreenDef& screen) {
    if (std::exchange(resetWhenLeaving_, false))
        services_.state.resetLeavingForTitle();
    // Every entity of the old screen ends with it, timers included, without its handlers.
    for (auto& entity : entities_)
        entity->alive_ = false;
    retired_.clear();
    entities_.clear();
    drawOrderKept_ = false;
    pressLook_ = {};
    endDrag();
    holder_ = nullptr;
    if (message_.showing())
        message_.dismiss();
    screen_ = &screen;
    backgroundVisible_ = true;
    const std::vector<LayoutItem>& places = screen.placesOn(orientation());
    for (std::size_t i = 0; i < places.size(); ++i) {
        const std::size_t index = entities_.size();
        create(places[i].kind, places[i].x, places[i].y);
        // The item's own entity, not one its creation handler made.
        if (index < entities_.size())
            entities_[index]->layoutSlot_ = static_cast<int>(i);
    }
    for (std::size_t i = 0; i < entities_.size(); ++i)
        if (entities_[i]->alive_)
            entities_[i]->onScreenStart();
    sweep();
}

void Runtime::update() {
    endFrame();
    followWindow();
    ++frameNumber_;
    backPressed_ = false;
    if (!message_.showing()) {
        ++clock_;
        runTimers();
        sweep();
    }
    runEvents();
    sweep();
    if (!message_.showing()) {
        runUpdates();
        sweep();
        if (backPressed_ && holder_ != nullptr)
            holder_->onBack();
        else if (backPressed_)
            goBack();
        runMovement();
        sweep();
        runOverlaps();
        sweep();
    }
    frameEndPending_ = true;
}

void Runtime::endFrame() {
    if (!std::exchange(frameEndPending_, false))
        return;
    if (!message_.showing())
        animate();
    retired_.clear();
    if (pendingScreen_ != nullptr) {
        const ScreenDef* next = std::exchange(pendingScreen_, nullptr);
        buildScreen(*next);
    }
}

void Runtime::goBack() {
    if (screen_ == nullptr)
        return;
    switch (screen_->back.does) {
    case BackKey::Does::Nothing:
        break;
    case BackKey::Does::EndProgram:
        endProgram();
        break;
    case BackKey::Does::LeaveForScreen:
        // The last frame of the screen left still shows its game; the next screen starts afresh.
        resetWhenLeaving_ = true;
        gotoScreen(screen_->back.screen);
        break;
    }
}

void Runtime::runTimers() {
    const std::size_t count = entities_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entity& entity = *entities_[i];
        for (int timer = 0; timer < kTimerCount && entity.alive_; ++timer) {
            auto& due = entity.timerDue_[static_cast<std::size_t>(timer)];
            if (due == clock_) {
                due = 0;
                entity.onTimer(timer);
            }
        }
    }
}

void Runtime::runEvents() {
    events_.clear();
    services_.input.poll(events_);
    for (const platform::InputEvent& event : events_) {
        switch (event.type) {
        case platform::InputEvent::Type::Quit:
            endProgram();
            break;
        case platform::InputEvent::Type::Back:
            // The back key answers an open message box like its OK button.
            if (message_.showing())
                dismissMessage();
            else if (!pressTaken())
                backPressed_ = true;
            break;
        case platform::InputEvent::Type::Press:
            if (!onCanvas(services_.canvas.size(), event.x, event.y))
                break; // a press in the letterbox bars hits nothing
            if (message_.showing()) {
                if (messageOkBox().contains(event.x, event.y))
                    dismissMessage();
                break;
            }
            endDrag(); // a new press is a new drag, if any
            if (holder_ != nullptr)
                holder_->onHeldPress(event.x, event.y);
            else if (!pressTaken())
                press(event.x, event.y);
            break;
        case platform::InputEvent::Type::Drag:
            if (message_.showing() || holder_ != nullptr)
                endDrag();
            else
                dragTo(event.x, event.y);
            break;
        case platform::InputEvent::Type::Key:
            // Enter and Space answer an open message box like its OK button.
            if (message_.showing()) {
                if (event.key == platform::Key::Enter || event.key == platform::Key::Space)
                    dismissMessage();
                break;
            }
            // A panel that holds the screen keeps the keys from the controls behind it.
            if (holder_ != nullptr)
                holder_->onKey(event.key);
            else
                giveKey(event.key);
            break;
        }
    }
    pressLook_.held = pressLook_.held && services_.input.pointerDown();
    if (!services_.input.pointerDown())
        endDrag();
}

void Runtime::showPress(Entity& entity) {
    pressLook_ = {&entity, frameNumber_, services_.input.pointerDown()};
}

bool Runtime::showsPress(const Entity& entity) const {
    return pressLook_.entity == &entity &&
           (pressLook_.held || frameNumber_ - pressLook_.since < kPressLookFrames);
}

bool Runtime::pressTaken() {
    for (const auto& entity : entities_)
        if (entity->alive_ && entity->takesEveryPress()) {
            entity->onPress();
            return true;
        }
    return false;
}

void Runtime::findPressed(double x, double y) {
    pressTargets_.clear();
    pressTargetEntities_.clear();
    for (const auto& entity : entities_) {
        if (!entity->alive_ || !entity->handlesPresses())
            continue;
        if (const std::optional<Box> box = entity->box()) {
            pressTargets_.push_back({*box, entity->pressArea()});
            pressTargetEntities_.push_back(entity.get());
        }
    }
    pressedAt(pressTargets_, x, y, pressHits_, services_.canvas.size());
    pressed_.clear();
    for (const std::size_t hit : pressHits_)
        pressed_.push_back(pressTargetEntities_[hit]);
}

std::vector<Entity*> Runtime::pressTargetsAt(double x, double y) {
    findPressed(x, y);
    return pressed_;
}

void Runtime::press(double x, double y) {
    // Everything under the pointer is found first, so an entity that a press handler creates
    // does not receive the same press.
    findPressed(x, y);
    if (services_.input.pointerDown()) {
        const auto origin = std::find_if(pressed_.begin(), pressed_.end(),
                                         [](const Entity* entity) { return entity->takesDrags(); });
        if (origin != pressed_.end()) {
            drag_.origin = *origin;
            drag_.x = x;
            drag_.y = y;
            drag_.crossed.push_back(*origin);
        }
    }
    for (Entity* entity : pressed_)
        if (entity->alive_ && !message_.showing())
            entity->onPress();
}

void Runtime::dragTo(double x, double y) {
    if (drag_.origin == nullptr)
        return;
    // The pointer may have jumped across several entities since the last point: the way between
    // is walked in steps much finer than any entity that takes drags.
    constexpr double kStep = 4;
    const double dx = x - drag_.x;
    const double dy = y - drag_.y;
    const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(dx, dy) / kStep)));
    for (int step = 1; step <= steps && drag_.origin != nullptr; ++step) {
        const double t = static_cast<double>(step) / steps;
        findPressed(drag_.x + dx * t, drag_.y + dy * t);
        for (Entity* entity : pressed_) {
            if (!entity->alive_ || !entity->takesDrags() || drag_.origin == nullptr ||
                message_.showing() ||
                std::find(drag_.crossed.begin(), drag_.crossed.end(), entity) !=
                    drag_.crossed.end())
                continue;
            drag_.crossed.push_back(entity);
            entity->onDragOver(*drag_.origin);
        }
    }
    drag_.x = x;
    drag_.y = y;
}

void Runtime::endDrag() {
    drag_.origin = nullptr;
    drag_.crossed.clear();
}

void Runtime::forgetInDrag(const Entity& entity, Entity* replacement) {
    if (drag_.origin == &entity)
        drag_.origin = replacement;
    for (Entity*& crossed : drag_.crossed)
        if (crossed == &entity)
            crossed = replacement;
}

void Runtime::pressAsClicked(Entity& entity) {
    if (!entity.alive_ || message_.showing() || holder_ != nullptr || pressTaken())
        return;
    entity.onPress();
}

void Runtime::giveKey(platform::Key key) {
    // Like a press, the key goes to the entities there were when it came.
    pressed_.clear();
    for (const auto& entity : entities_)
        if (entity->alive_)
            pressed_.push_back(entity.get());
    for (Entity* entity : pressed_)
        if (entity->alive_ && !message_.showing())
            entity->onKey(key);
}

void Runtime::runUpdates() {
    const std::size_t count = entities_.size();
    for (std::size_t i = 0; i < count && !message_.showing(); ++i)
        if (entities_[i]->alive_)
            entities_[i]->onUpdate();
}

void Runtime::runMovement() {
    for (const auto& entity : entities_)
        if (entity->alive_ && entity->moving())
            entity->setPosition(entity->x() + entity->dx_, entity->y() + entity->dy_);
}

void Runtime::runOverlaps() {
    // The entities of each watched kind are gathered once a frame, with their boxes, so that
    // eighty hit markers watching eighty spots cost box tests, not kind lookups.
    for (OverlapTargets& targets : overlapTargets_)
        targets.filled = false;
    const std::size_t count = entities_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entity& watcher = *entities_[i];
        for (int w = 0; w < watcher.overlapWatchCount_ && watcher.alive_; ++w) {
            const std::optional<Box> mine = watcher.box();
            if (!mine)
                break;
            const OverlapTargets& targets =
                overlapTargetsFor(watcher.overlapWatches_[static_cast<std::size_t>(w)]);
            // Only targets whose left edge lies within reach are tested; those that overlap are
            // then met in the screen's order.
            overlapping_.clear();
            const auto first = std::lower_bound(
                targets.byLeft.begin(), targets.byLeft.end(), mine->left - targets.widest,
                [&](std::uint32_t index, double left) {
                    return targets.entities[index].second.left < left;
                });
            for (auto it = first; it != targets.byLeft.end(); ++it) {
                const Box& theirs = targets.entities[*it].second;
                if (theirs.left >= mine->right)
                    break;
                if (mine->overlaps(theirs))
                    overlapping_.push_back(*it);
            }
            std::sort(overlapping_.begin(), overlapping_.end());
            for (const std::uint32_t index : overlapping_) {
                Entity* other = targets.entities[index].first;
                if (!watcher.alive_)
                    break;
                if (other != &watcher && other->alive_)
                    watcher.onOverlap(*other);
            }
        }
    }
}

const Runtime::OverlapTargets& Runtime::overlapTargetsFor(std::string_view familyOrKind) {
    auto it = std::find_if(overlapTargets_.begin(), overlapTargets_.end(),
                           [&](const OverlapTargets& t) { return t.familyOrKind == familyOrKind; });
    if (it == overlapTargets_.end()) {
        overlapTargets_.push_back(
            OverlapTargets{familyOrKind, matchFor(familyOrKind), {}, {}, {}, 0, false});
        it = overlapTargets_.end() - 1;
    }
    if (!it->filled) {
        std::swap(it->entities, it->before);
        it->entities.clear();
        for (const auto& entity : entities_) {
            if (!entity->alive_ || !it->match.matches(entity->kind()))
                continue;
            if (const std::optional<Box> box = entity->box())
                it->entities.emplace_back(entity.get(), *box);
        }
        it->filled = true;
        // Mostly the same entities stand where they stood, and the order by left edge holds.
        const auto same = [](const std::pair<Entity*, Box>& a, const std::pair<Entity*, Box>& b) {
            return a.first == b.first && a.second.left == b.second.left &&
                   a.second.right == b.second.right && a.second.top == b.second.top &&
                   a.second.bottom == b.second.bottom;
        };
        if (it->byLeft.size() == it->entities.size() &&
            std::equal(it->entities.begin(), it->entities.end(), it->before.begin(),
                       it->before.end(), same))
            return *it;
        it->byLeft.resize(it->entities.size());
        it->widest = 0;
        for (std::uint32_t i = 0; i < it->byLeft.size(); ++i) {
            it->byLeft[i] = i;
            it->widest =
                std::max(it->widest, it->entities[i].second.right - it->entities[i].second.left);
        }
        std::sort(it->byLeft.begin(), it->byLeft.end(), [&](std::uint32_t a, std::uint32_t b) {
            return it->entities[a].second.left < it->entities[b].second.left;
        });
    }
    return *it;
}

void Runtime::draw() {
    platform::Canvas& canvas = services_.canvas;
    canvas.beginFrame();
    const theme::Theme& look = theme::byStoredValue(services_.state.theme);
    if (screen_ != nullptr && screen_->look && backgroundVisible_) {
        const theme::ScreenLook& screenLook = look.screen(*screen_->look);
        const std::string_view background = orientation() == platform::Orientation::Upright
                                                ? screenLook.uprightBackground
                                                : screenLook.background;
        if (!background.empty())
            canvas.drawSprite(background, 0, 0, 0);
    }
    const auto drawnBefore = [](const Entity* a, const Entity* b) {
        return a->depth_ != b->depth_ ? a->depth_ > b->depth_ : a->serial_ < b->serial_;
    };
    const auto drawn = [](const Entity* entity) { return entity->alive_ && entity->visible_; };
    // Most frames draw the entities of the last in the same order: the last order, less what
    // went or was hidden, serves while it holds everything shown and is still in order.
    const auto shown = static_cast<std::size_t>(
        std::count_if(entities_.begin(), entities_.end(),
                      [&](const auto& entity) { return drawn(entity.get()); }));
    if (drawOrderKept_)
        std::erase_if(drawOrder_, [&](const Entity* entity) { return !drawn(entity); });
    if (!drawOrderKept_ || drawOrder_.size() != shown ||
        !std::is_sorted(drawOrder_.begin(), drawOrder_.end(), drawnBefore)) {
        drawOrder_.clear();
        for (const auto& entity : entities_)
            if (drawn(entity.get()))
                drawOrder_.push_back(entity.get());
        std::sort(drawOrder_.begin(), drawOrder_.end(), drawnBefore);
    }
    drawOrderKept_ = true;
    for (Entity* entity : drawOrder_)
        entity->onDraw(canvas);
    if (message_.showing())
        message_.draw(canvas, services_.sprites, look);
    canvas.endFrame();
    endFrame();
}

void Runtime::animate() {
    for (const auto& entity : entities_) {
        if (!entity->alive_ || entity->animationSpeed_ == 0 || entity->sprite_ == nullptr)
            continue;
        const int all = entity->sprite_->frames;
        const double frames =
            entity->loopFrames_ > 0 && entity->loopFrames_ < all ? entity->loopFrames_ : all;
        double next = entity->frame_ + entity->animationSpeed_;
        if (next >= frames || next < 0)
            next -= frames * std::floor(next / frames);
        entity->frame_ = next;
    }
}

void Runtime::sweep() {
    if (!sweepNeeded_)
        return;
    sweepNeeded_ = false;
    std::erase_if(entities_, [](const auto& entity) { return !entity->alive_; });
    drawOrderKept_ = false;
}

void Runtime::showMessage(std::string text, std::function<void()> afterOk) {
    message_.show(std::move(text), std::move(afterOk));
}

Box Runtime::messageOkBox() const {
    return message_.okBox(services_.sprites, services_.canvas.size());
}

void Runtime::dismissMessage() {
    if (std::function<void()> after = message_.dismiss())
        after();
}

} // namespace engine
