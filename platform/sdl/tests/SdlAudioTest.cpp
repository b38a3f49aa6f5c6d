#include "platform/sdl/SdlAudio.hpp"

#include "SdlTestSupport.hpp"
#include "platform/sdl/AssetFiles.hpp"

#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using platform::sdl::AudioOptions;
using platform::sdl::SdlAudio;

class SdlAudioTest : public sdl_test::SdlTest {
protected:
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        SdlTest::TearDown();
    }

    std::string soundsDir() const { return platform::sdl::joinPath(assetDir(), "sounds"); }

    // The dummy driver consumes sound in real time, so endings take real time; this waits for
    // one with a generous bound.
    static bool waitFor(const std::function<bool()>& condition, int maxMilliseconds = 3000) {
        for (int waited = 0; waited < maxMilliseconds; waited += 10) {
            if (condition())
                return true;
            SDL_Delay(10);
        }
        return condition();
    }
};

TEST_F(SdlAudioTest, LoopingSoundPlaysUntilStoppedAndIsKnownByName) {
    SdlAudio audio(soundsDir());
    ASSERT_TRUE(audio.isOpen());
    audio.playLooping("Loop");
    audio.play("Blip");
    EXPECT_TRUE(audio.isPlaying("Loop"));
    EXPECT_TRUE(audio.isPlaying("Blip"));
    EXPECT_FALSE(audio.isPlaying("Ding"));
    // Blip (50 ms) ends by itself; Loop (100 ms) is still sounding long after its length.
    EXPECT_TRUE(waitFor([&] { return !audio.isPlaying("Blip"); }));
    SDL_Delay(300);
    EXPECT_TRUE(audio.isPlaying("Loop"));
    audio.playLooping("Loop"); // starts it again from the top, never a second copy
    audio.stop("Loop");
    EXPECT_FALSE(audio.isPlaying("Loop"));
    audio.stop("Loop");
    audio.stop("Blip");
}

TEST_F(SdlAudioTest, MusicStreamsAndLoopsWithoutAGap) {
    // Loop.wav is 44 whole cycles of a 440 Hz tone: played round and round without a gap, the
    // mixed output never steps further between two samples than the tone itself does (about
    // 190); a gap or a restart at the seam would jump by up to the tone's full 3000.
    SdlAudio audio(soundsDir());
    ASSERT_TRUE(audio.isOpen());
    std::vector<Sint16> mixed;
    Mix_SetPostMix(
        [](void* out, Uint8* stream, int length) {
            auto* samples = reinterpret_cast<Sint16*>(stream);
            auto& into = *static_cast<std::vector<Sint16>*>(out);
            into.insert(into.end(), samples, samples + length / 2);
        },
        &mixed);
    audio.playLooping("Loop");
    SDL_Delay(900); // the fade-in (250 ms) and then six passes of the loop
    Mix_SetPostMix(nullptr, nullptr);
    audio.stop("Loop");
    ASSERT_GT(mixed.size(), 2u * 44100 * 6 / 10) << "too little sound was mixed";
    int largestStep = 0;
    const std::size_t afterFade = 2 * 44100 * 3 / 10; // stereo frames of the first 300 ms
    for (std::size_t i = afterFade + 2; i < mixed.size(); i += 2) // the left channel
        largestStep = std::max(largestStep, std::abs(mixed[i] - mixed[i - 2]));
    EXPECT_LT(largestStep, 260);
    EXPECT_GT(largestStep, 150) << "the tone was not heard";
    // Nor falls silent at the seam: every 10 ms holds the tone (RMS about 2100).
    double quietest = 1e9;
    for (std::size_t start = afterFade; start + 2 * 441 <= mixed.size(); start += 2 * 441) {
        double sum = 0;
        for (std::size_t i = start; i < start + 2 * 441; i += 2)
            sum += static_cast<double>(mixed[i]) * mixed[i];
        quietest = std::min(quietest, std::sqrt(sum / 441));
    }
    EXPECT_GT(quietest, 1500);
}

TEST_F(SdlAudioTest, ABurstOfEffectsNeverTakesTheMusicsChannel) {
    SdlAudio audio(soundsDir(), AudioOptions{8, "dummy"});
    ASSERT_TRUE(audio.isOpen());
    audio.playLooping("Loop");
    for (int i = 0; i < 40; ++i)
        audio.play("Blip");
    EXPECT_TRUE(audio.isPlaying("Blip"));
    EXPECT_TRUE(audio.isPlaying("Loop"));
    audio.stop("Blip");
    EXPECT_FALSE(audio.isPlaying("Blip"));
    EXPECT_TRUE(audio.isPlaying("Loop"));
}

TEST_F(SdlAudioTest, AMissingSoundStaysSilent) {
    SdlAudio audio(soundsDir());
    for (int i = 0; i < 3; ++i) {
        audio.play("Nowhere");
        audio.playLooping("Nowhere");
    }
    EXPECT_FALSE(audio.isPlaying("Nowhere"));
    audio.stop("Nowhere");
}

TEST_F(SdlAudioTest, NoDeviceFallsBackToTheDummyDriver) {
    // The environment names a driver that cannot open, as ALSA does on a machine without a
    // sound card; it wins over the hint the test set.
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "nosuchdriver", 1), 0);
    SdlAudio audio(soundsDir());
    ASSERT_TRUE(audio.isOpen());
    EXPECT_EQ(audio.driver(), "dummy");
    audio.play("Blip");
    EXPECT_TRUE(audio.isPlaying("Blip"));
}

TEST_F(SdlAudioTest, WithNoDriverAtAllEveryCallIsASilentNoOp) {
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "nosuchdriver", 1), 0);
    {
        SdlAudio audio(soundsDir(), AudioOptions{16, "nosuchfallback"});
        EXPECT_FALSE(audio.isOpen());
        EXPECT_TRUE(audio.driver().empty());
        audio.play("Blip");
        audio.playLooping("Loop");
        EXPECT_FALSE(audio.isPlaying("Blip"));
        EXPECT_FALSE(audio.isPlaying("Loop"));
        audio.stop("Loop");
    }
    // Closed audio leaves nothing behind: a later open works as usual.
    unsetenv("SDL_AUDIODRIVER");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    SdlAudio again(soundsDir());
    EXPECT_TRUE(again.isOpen());
    EXPECT_EQ(again.driver(), "dummy");
}

} // namespace
