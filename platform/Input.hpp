// What the player does, as the game sees it: presses in logical coordinates, the back key and
// the few other keys the game answers.
#pragma once

#include <vector>

namespace platform {

// What the player points with.
enum class Pointer { Mouse, Touch };

// The keys the game reads besides the back key, by what is printed on them (letters follow the
// keyboard's layout). Enter is either Enter key; Alt+Enter belongs to the window, not the game.
enum class Key { Enter, Space, Up, Down, Left, Right, A, B, E, M, Q, S, X, Delete };

struct InputEvent {
    enum class Type {
        Press, // a mouse click or a touch, once per tap
        Back,  // Backspace, Escape, or a phone's back button
        Quit,  // the window was closed or the system asked the program to end
        Key,   // one of the keys the game reads went down (never a key repeat)
        Drag,  // the pointer moved while down (the left mouse button, a finger), after a Press
    };
    Type type = Type::Press;
    double x = 0; // logical pixels; presses in the letterbox bars fall outside 0..1024 x 0..640,
                  // and a drag may go there
    double y = 0;
    Key key = Key::Enter; // for Key
};

class Input {
public:
    virtual ~Input() = default;

    // Appends the events that arrived since the last call to `out` (which it does not clear), in
    // the order they came. Called once a frame, it returns quickly whatever arrived: a device
    // may drop the surplus of a flood (a few presses a frame are kept), but a Quit asked for is
    // always in the next call.
    virtual void poll(std::vector<InputEvent>& out) = 0;

    // Whether the pointer (the left mouse button, or a finger on a touch screen) is still down,
    // as of the last poll.
    virtual bool pointerDown() const = 0;

    // What the player points with: Touch on a device whose main pointer is a finger (a phone, a
    // tablet's browser) and on any device once a touch was seen; Mouse otherwise, which is what
    // a device that cannot tell answers.
    virtual Pointer pointer() const { return Pointer::Mouse; }
};

} // namespace platform
