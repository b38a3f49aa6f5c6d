#include "platform/MasterStage.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kSixteenBitFullScale = 32768.0f;
// A recovering gain this close to its target (a hundredth of a dB) is taken as there, so a quiet
// stretch after a peak passes bit for bit again, a few release times later; the window's average
// spreads that last step over the look-ahead.
constexpr float kSettled = 1e-3f;

} // namespace

Headroom headroomFor(int sources, int fullLevel) {
    return {std::max(1, fullLevel / std::max(1, sources)), fullLevel};
}

// How the gain is found: each frame asks for the gain that would bring its loudest channel to the
// ceiling (1 when it is below). The smallest request within the look-ahead window is held, falls
// at once and rises back with the release time, and is then averaged over the window. Every
// value that average takes in while a frame waits in the delay line is at most that frame's own
// request, so the frame leaves at or below the ceiling, and the average turns the fall into a
// ramp as long as the look-ahead instead of a step.
MasterStage::MasterStage(const MasterStageSettings& settings)
    : channels_(std::clamp(settings.channels, 1, kMaxChannels)), makeUpGain_(settings.makeUpGain),
      ceiling_(settings.ceiling),
      window_(std::max(
          1, static_cast<int>(std::lround(settings.lookAheadSeconds * settings.sampleRate)))),
      releaseStep_(settings.releaseSeconds > 0
                       ? 1.0 - std::exp(-1.0 / (settings.releaseSeconds * settings.sampleRate))
                       : 1.0),
      delayed_(static_cast<std::size_t>(window_ * channels_), 0.0f),
      smoothing_(static_cast<std::size_t>(window_), 1.0f), smoothingSum_(window_),
      minimumValues_(static_cast<std::size_t>(window_), 1.0f),
      minimumFrames_(static_cast<std::size_t>(window_), 0) {}

float MasterStage::windowMinimum(float required) {
    const auto capacity = static_cast<std::size_t>(window_);
    // Candidates are kept oldest first, each smaller than every older one: the oldest is the
    // minimum. A request that left the window goes, and so does every candidate that is no
    // smaller than the new request, which outlives them.
    while (minimumCount_ > 0 && minimumFrames_[minimumHead_] <= frameNumber_ - window_) {
        minimumHead_ = (minimumHead_ + 1) % capacity;
        --minimumCount_;
    }
    while (minimumCount_ > 0 &&
           minimumValues_[(minimumHead_ + minimumCount_ - 1) % capacity] >= required)
        --minimumCount_;
    const std::size_t back = (minimumHead_ + minimumCount_) % capacity;
    minimumValues_[back] = required;
    minimumFrames_[back] = frameNumber_;
    ++minimumCount_;
    ++frameNumber_;
    return minimumValues_[minimumHead_];
}

void MasterStage::processFrame(float* frame) {
    const auto width = static_cast<std::size_t>(channels_);
    float* entering = &delayed_[position_ * width];
    float peak = 0.0f;
    for (std::size_t c = 0; c < width; ++c) {
        entering[c] = frame[c] * makeUpGain_;
        peak = std::max(peak, std::abs(entering[c]));
    }
    const float required = peak > ceiling_ ? ceiling_ / peak : 1.0f;
    const float held = windowMinimum(required);
    if (held < envelope_) {
        envelope_ = held;
    } else {
        envelope_ += static_cast<float>((held - envelope_) * releaseStep_);
        if (held - envelope_ < kSettled)
            envelope_ = held;
    }
    smoothingSum_ += envelope_ - smoothing_[position_];
    smoothing_[position_] = envelope_;
    gain_ = std::min(1.0f, static_cast<float>(smoothingSum_ / window_));

    const std::size_t leaving = (position_ + 1) % static_cast<std::size_t>(window_);
    const float* out = &delayed_[leaving * width];
    for (std::size_t c = 0; c < width; ++c) // the clamp only catches rounding
        frame[c] = std::clamp(out[c] * gain_, -ceiling_, ceiling_);
    position_ = leaving;
    if (position_ == 0) {
        // The running sum is made afresh once a window, so rounding never builds up in it.
        smoothingSum_ = 0;
        for (const float value : smoothing_)
            smoothingSum_ += value;
    }
}

void MasterStage::process(float* samples, std::size_t frames) {
    const auto width = static_cast<std::size_t>(channels_);
    for (std::size_t i = 0; i < frames; ++i)
        processFrame(samples + i * width);
}

void MasterStage::process(std::int16_t* samples, std::size_t frames) {
    const auto width = static_cast<std::size_t>(channels_);
    float frame[kMaxChannels];
    for (std::size_t i = 0; i < frames; ++i) {
        std::int16_t* at = samples + i * width;
        for (std::size_t c = 0; c < width; ++c)
            frame[c] = static_cast<float>(at[c]) / kSixteenBitFullScale;
        processFrame(frame);
        for (std::size_t c = 0; c < width; ++c)
            at[c] = static_cast<std::int16_t>(
                std::clamp(std::lround(frame[c] * kSixteenBitFullScale), -32768L, 32767L));
    }
}

} // namespace platform
