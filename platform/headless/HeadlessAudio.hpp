// Audio that records every sound the game plays and keeps looping tracks "playing" until stopped.
// With the effects switched off a sound played once is not heard, so it is not recorded.
#pragma once

#include "platform/Audio.hpp"

#include <set>
#include <string>
#include <vector>

namespace platform {

class HeadlessAudio final : public Audio {
public:
    void play(std::string_view sound) override {
        asked_.emplace_back(sound);
        if (effectsOn_)
            played_.emplace_back(sound);
    }
    void playLooping(std::string_view sound) override;
    bool isPlaying(std::string_view sound) const override;
    void stop(std::string_view sound) override;
    void prepare(std::string_view sound) override { prepared_.emplace(sound); }
    void setEffectsOn(bool on) override { effectsOn_ = on; }
    void setVolume(double level) override { volume_ = level; }

    bool effectsOn() const { return effectsOn_; }
    double volume() const { return volume_; }

    // Every sound started and heard, looping or not, in order.
    const std::vector<std::string>& played() const { return played_; }
    // Every sound the game asked to play once, heard or silenced by the effects switch.
    const std::vector<std::string>& asked() const { return asked_; }
    int timesPlayed(std::string_view sound) const;
    // Every sound made ready ahead of its play.
    const std::set<std::string, std::less<>>& prepared() const { return prepared_; }
    void clearLog() {
        played_.clear();
        asked_.clear();
    }

private:
    std::vector<std::string> played_;
    std::set<std::string, std::less<>> prepared_;
    std::vector<std::string> asked_;
    std::set<std::string, std::less<>> looping_;
    bool effectsOn_ = true;
    double volume_ = 1;
};

} // namespace platform
