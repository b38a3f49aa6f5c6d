// The last stage every sound of the game goes through on its way to the device. The mixer sums
// the effects and the music with headroom to spare, so that no sum of them saturates; this stage
// brings the sum back to its level and holds it below full scale with a look-ahead peak limiter.
// A sound alone passes at its own level; where sounds pile up, the gain dips just before their
// peak and comes back after it, the same for every channel, so nothing moves in the stereo image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct MasterStageSettings {
    int sampleRate = 44100;
    int channels = 2;        // interleaved in every frame, 1 to MasterStage::kMaxChannels
    float makeUpGain = 1.0f; // applied to the mix first: undoes the headroom it was mixed with
    float ceiling = 0.944f;  // -0.5 dBFS: no sample leaves the stage louder
    double lookAheadSeconds = 0.005; // the gain falls over this long, ahead of the peak
    double releaseSeconds = 0.15;    // and recovers with this time constant after it
};

// The level a mixer with `fullLevel` steps (SDL_mixer's 128) gives each of `sources` sounds so
// that all of them at full scale at once still sum below full scale, and the gain that brings
// the sum back to the sounds' own level.
struct Headroom {
    int level = 1;
    int fullLevel = 1;
    float gain() const { return static_cast<float>(level) / static_cast<float>(fullLevel); }
    float makeUpGain() const { return static_cast<float>(fullLevel) / static_cast<float>(level); }
};
Headroom headroomFor(int sources, int fullLevel);

// Runs on the audio thread: it allocates when made and never while processing. Full scale is 1.0
// for floating-point samples and 32768 for 16-bit ones.
class MasterStage {
public:
    static constexpr int kMaxChannels = 8;

    // The settings are taken as they are, but for channels, clamped to 1..kMaxChannels, and a
    // look-ahead of at least one frame.
    explicit MasterStage(const MasterStageSettings& settings);

    // Processes `frames` interleaved frames in place: each sample leaves latencyFrames() later
    // than it came in (silence comes out first).
    void process(float* samples, std::size_t frames);
    void process(std::int16_t* samples, std::size_t frames);

    int channels() const { return channels_; }
    int latencyFrames() const { return window_ - 1; }
    // The gain applied to the frame that came out last: 1 while nothing is being limited.
    float gain() const { return gain_; }

private:
    // Takes one frame in (already scaled to full scale 1.0) and writes the frame that leaves.
    void processFrame(float* frame);
    float windowMinimum(float required);

    int channels_;
    float makeUpGain_;
    float ceiling_;
    int window_; // frames looked ahead, plus the one leaving
    double releaseStep_;
    std::vector<float> delayed_;       // window_ frames of scaled input, a ring
    std::vector<float> smoothing_;     // the envelope of the last window_ frames, a ring
    double smoothingSum_ = 0;          // their sum
    std::vector<float> minimumValues_; // the window's candidates for its minimum, oldest first
    std::vector<std::int64_t> minimumFrames_;
    std::size_t minimumHead_ = 0;
    std::size_t minimumCount_ = 0;
    std::size_t position_ = 0;
    std::int64_t frameNumber_ = 0;
    float envelope_ = 1.0f;
    float gain_ = 1.0f;
};

} // namespace platform
