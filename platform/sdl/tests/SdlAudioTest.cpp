#include "platform/sdl/SdlAudio.hpp"

#include "SdlTestSupport.hpp"
#include "platform/MasterStage.hpp"
#include "platform/sdl/AssetFiles.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace {

using platform::sdl::AudioOptions;
using platform::sdl::AudioSpec;
using platform::sdl::SdlAudio;

constexpr double kFullScale = 32768.0;

class SdlAudioTest : public sdl_test::SdlTest {
protected:
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        SdlTest::TearDown();
    }

    std::string soundsDir() const { return platform::sdl::joinPath(assetDir(), "sounds"); }

    // What the device was given, after the master stage, gathered by the tap.
    struct Heard {
        std::vector<float> samples;
    };

    // Options whose tap gathers into `heard` (room for ten seconds is made first, so the audio
    // thread seldom allocates); read it once the audio is closed.
    static AudioOptions listeningTo(Heard& heard) {
        heard.samples.reserve(2 * 44100 * 10);
        AudioOptions options;
        options.tap = [&heard](const void* samples, std::size_t bytes) {
            const auto* floats = static_cast<const float*>(samples);
            heard.samples.insert(heard.samples.end(), floats, floats + bytes / sizeof(float));
        };
        return options;
    }

    static float peakOf(const std::vector<float>& samples) {
        float peak = 0;
        for (const float s : samples)
            peak = std::max(peak, std::abs(s));
        return peak;
    }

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

TEST_F(SdlAudioTest, ASoundIsReadAheadOnceAndThenPlays) {
    SdlAudio audio(soundsDir());
    ASSERT_TRUE(audio.isOpen());
    EXPECT_TRUE(audio.readAhead("Blip"));
    EXPECT_FALSE(audio.readAhead("Blip")) << "read already";
    audio.play("Blip");
    EXPECT_TRUE(audio.isPlaying("Blip"));
    EXPECT_FALSE(audio.readAhead("Blip"));
}

TEST_F(SdlAudioTest, WhatIsAskedWhileTheDeviceOpensInTheBackgroundIsDoneInOrder) {
    Heard heard;
    {
        AudioOptions options = listeningTo(heard);
        options.openInBackground = true;
        SdlAudio audio(soundsDir(), options);
        // Asked at once, before or after the device is open: the answers are the same. Making
        // sounds ready changes none of them.
        audio.prepare("Blip");
        audio.prepare("NoSuchSound");
        audio.playLooping("Loop");
        audio.play("Blip");
        audio.stop("Blip");
        audio.setEffectsOn(false);
        audio.play("Blip");
        EXPECT_TRUE(audio.isPlaying("Loop"));
        EXPECT_FALSE(audio.isPlaying("Blip")) << "stopped, then asked for with effects off";
        audio.setEffectsOn(true);
        audio.setVolume(0.5);
        ASSERT_TRUE(audio.isOpen()); // waits for the device
        EXPECT_EQ(audio.driver(), "dummy");
        EXPECT_TRUE(audio.isPlaying("Loop"));
        EXPECT_FALSE(audio.isPlaying("Blip"));
        SDL_Delay(600); // past the loop's fade-in
    }
    // The loop was heard, at half its level (its tone peaks at 3000 of 32768).
    const double peak = kFullScale * peakOf(heard.samples);
    EXPECT_GT(peak, 1300);
    EXPECT_LT(peak, 1700);
}

TEST_F(SdlAudioTest, MusicStreamsAndLoopsWithoutAGap) {
    // Loop.wav is 44 whole cycles of a 440 Hz tone: played round and round without a gap, the
    // mixed output never steps further between two samples than the tone itself does (about
    // 190 of 32768); a gap or a restart at the seam would jump by up to the tone's full 3000.
    Heard heard;
    {
        SdlAudio audio(soundsDir(), listeningTo(heard));
        ASSERT_TRUE(audio.isOpen());
        ASSERT_EQ(audio.spec().format, AudioSpec::Format::Float32);
        ASSERT_EQ(audio.spec().channels, 2);
        audio.playLooping("Loop");
        SDL_Delay(900); // the fade-in (250 ms) and then six passes of the loop
    }
    const std::vector<float>& mixed = heard.samples;
    ASSERT_GT(mixed.size(), 2u * 44100 * 6 / 10) << "too little sound was mixed";
    double largestStep = 0;
    const std::size_t afterFade = 2 * 44100 * 3 / 10; // stereo frames of the first 300 ms
    for (std::size_t i = afterFade + 2; i < mixed.size(); i += 2) // the left channel
        largestStep = std::max(largestStep, kFullScale * std::abs(mixed[i] - mixed[i - 2]));
    EXPECT_LT(largestStep, 260);
    EXPECT_GT(largestStep, 150) << "the tone was not heard";
    // Nor falls silent at the seam: every 10 ms holds the tone (RMS about 2100).
    double quietest = 1e9;
    for (std::size_t start = afterFade; start + 2 * 441 <= mixed.size(); start += 2 * 441) {
        double sum = 0;
        for (std::size_t i = start; i < start + 2 * 441; i += 2)
            sum += static_cast<double>(mixed[i]) * mixed[i];
        quietest = std::min(quietest, kFullScale * std::sqrt(sum / 441));
    }
    EXPECT_GT(quietest, 1500);
}

TEST_F(SdlAudioTest, ASoundAloneIsHeardAtItsOwnLevel) {
    // Mixed with headroom and brought back by the master stage: the tone's peak (3000) and no
    // more, the music's as much as an effect's.
    for (const bool looping : {false, true}) {
        SCOPED_TRACE(looping ? "music" : "effect");
        Heard heard;
        {
            SdlAudio audio(soundsDir(), listeningTo(heard));
            ASSERT_TRUE(audio.isOpen());
            ASSERT_EQ(audio.spec().format, AudioSpec::Format::Float32);
            if (looping)
                audio.playLooping("Loop");
            else
                audio.play("Loop");
            SDL_Delay(looping ? 500 : 200);
        }
        EXPECT_NEAR(kFullScale * peakOf(heard.samples), 3000, 60);
    }
}

TEST_F(SdlAudioTest, SoundsPiledFarAboveFullScaleStayBelowIt) {
    // Sixteen copies of a tone at 0.9 of full scale, begun together over the music: eleven
    // times full scale summed. It comes out just under the stage's ceiling, still loud.
    sdl_test::writeWav(std::filesystem::path(soundsDir()) / "Loud.wav", 300, 0.9 * 32767);
    Heard heard;
    {
        SdlAudio audio(soundsDir(), listeningTo(heard));
        ASSERT_TRUE(audio.isOpen());
        ASSERT_EQ(audio.spec().format, AudioSpec::Format::Float32);
        audio.playLooping("Loop");
        SDL_Delay(300);
        SDL_LockAudio(); // all of them in the same block
        for (int i = 0; i < 16; ++i)
            audio.play("Loud");
        SDL_UnlockAudio();
        SDL_Delay(500);
    }
    const float peak = peakOf(heard.samples);
    EXPECT_LE(peak, platform::MasterStageSettings{}.ceiling);
    EXPECT_GT(peak, 0.9f * platform::MasterStageSettings{}.ceiling);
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

// A sound that cannot be played stays silent and is named once, in one line with its file and
// what is wrong, however often it is asked for.
TEST_F(SdlAudioTest, AMissingOrDamagedSoundStaysSilentAndIsNamedOnce) {
    std::ofstream(std::filesystem::path(soundsDir()) / "Damaged.wav", std::ios::binary)
        << "RIFF????WAVEnot a sound";
    struct Case {
        const char* sound;
        bool looping;
        const char* problem;
    };
    const Case cases[] = {
        {"Nowhere", false, "the file is missing or cannot be read"},
        {"NowhereLoop", true, "the file is missing or cannot be read"},
        {"Damaged", false, "not a sound that can be played"},
        {"Damaged", true, "not a sound that can be played"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sound) + (c.looping ? " looping" : ""));
        SdlAudio audio(soundsDir());
        sdl_test::LogCapture log;
        for (int i = 0; i < 3; ++i) {
            if (c.looping)
                audio.playLooping(c.sound);
            else
                audio.play(c.sound);
        }
        EXPECT_FALSE(audio.isPlaying(c.sound));
        audio.stop(c.sound);
        const auto named = log.mentioning({"sounds/" + std::string(c.sound) + ".wav"});
        ASSERT_EQ(named.size(), 1u) << log.all();
        EXPECT_GE(named[0].priority, SDL_LOG_PRIORITY_WARN);
        EXPECT_NE(named[0].message.find(c.problem), std::string::npos) << named[0].message;
        EXPECT_EQ(log.lines().size(), 1u) << log.all();
    }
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
        EXPECT_FALSE(audio.readAhead("Blip")) << "nothing to read for";
    }
    // Closed audio leaves nothing behind: a later open works as usual.
    unsetenv("SDL_AUDIODRIVER");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    SdlAudio again(soundsDir());
    EXPECT_TRUE(again.isOpen());
    EXPECT_EQ(again.driver(), "dummy");
}

} // namespace
