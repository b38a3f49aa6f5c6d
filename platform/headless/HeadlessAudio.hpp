// Audio that records every sound the game plays and keeps looping tracks "playing" until stopped.
#pragma once

#include "platform/Audio.hpp"

#include <set>
#include <string>
#include <vector>

namespace platform {

class HeadlessAudio final : public Audio {
public:
    void play(std::string_view sound) override { played_.emplace_back(sound); }
    void playLooping(std::string_view sound) override;
    bool isPlaying(std::string_view sound) const override;
    void stop(std::string_view sound) override;

    // Every sound started, looping or not, in order.
    const std::vector<std::string>& played() const { return played_; }
    int timesPlayed(std::string_view sound) const;
    void clearLog() { played_.clear(); }

private:
    std::vector<std::string> played_;
    std::set<std::string, std::less<>> looping_;
};

} // namespace platform
