// Playback of the game's named sounds. Never fails: with no device the game simply runs silent.
#pragma once

#include <string_view>

namespace platform {

class Audio {
public:
    virtual ~Audio() = default;

    // Plays `sound` once from its start, on a channel of its own.
    virtual void play(std::string_view sound) = 0;
    // Plays `sound` from its start and loops it until stopped.
    virtual void playLooping(std::string_view sound) = 0;
    // True while `sound` is sounding on any channel.
    virtual bool isPlaying(std::string_view sound) const = 0;
    // Stops every channel playing `sound`.
    virtual void stop(std::string_view sound) = 0;
    // Reads `sound` now, ahead of its first play, which then starts without waiting on the file.
    // Where reading costs nothing worth saving it does nothing.
    virtual void prepare(std::string_view sound) { static_cast<void>(sound); }

    // The effects switch: while off, every sound played once is silent (play does nothing and
    // what is sounding stops at once); looping sounds, the music, keep to their own switch.
    virtual void setEffectsOn(bool on) = 0;
    // The master volume every sound follows, effects and music alike: 0 silent to 1 as made.
    virtual void setVolume(double level) = 0;
};

} // namespace platform
