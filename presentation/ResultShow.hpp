// What a game's result shows and sounds, made ready when its draw begins, so that the frame the
// last ball lands in waits on no file.
#pragma once

namespace engine {
struct Services;
}

namespace presentation {

// Asks the canvas and the sound to make ready all that the result may show or play: the crown,
// a win's count and banner, the Surge's strike and flash, and the win, jackpot and lose sounds.
void prepareResultShow(engine::Services& services);

} // namespace presentation
