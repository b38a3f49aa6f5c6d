// A sound recipe: the instruments and the score the synthesizer renders into one WAV file.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;
inline constexpr double kForever = std::numeric_limits<double>::infinity();

enum class Wave { Sine, Triangle, Saw, Square, WhiteNoise, PinkNoise, BrownNoise };

// One oscillator of an instrument. Its frequency follows the note (times `ratio`) unless
// `fixedHz` is set; noise ignores frequency.
struct Layer {
    Wave wave = Wave::Sine;
    double ratio = 1.0;
    double fixedHz = 0.0;
    double detuneCents = 0.0;
    double level = 1.0;
    double decaySeconds =
        0.0;                 // time for this layer alone to fall by 60 dB; 0 = no decay of its own
    double startPhase = 0.0; // in cycles, 0..1
    // Phase modulation by a sine at fmRatio times this layer's frequency; the index (in radians)
    // falls by 60 dB over fmDecaySeconds when that is set.
    double fmRatio = 0.0;
    double fmIndex = 0.0;
    double fmDecaySeconds = 0.0;
};

// Attack is linear; decay and release are exponential, given as the time to fall by 60 dB.
struct Envelope {
    double attackSeconds = 0.002;
    double holdSeconds = 0.0;
    double decaySeconds = 0.0; // 0 = stay at full level until the note ends
    double sustainLevel = 1.0;
    double releaseSeconds = 0.02;
};

enum class FilterType { Lowpass, Highpass, Bandpass };

// A resonant filter; when `fromHz` is set the cutoff starts there and glides (exponentially, in
// frequency) to `cutoffHz` over `sweepSeconds`.
struct Filter {
    FilterType type = FilterType::Lowpass;
    double cutoffHz = 1000.0;
    double q = 0.7071;
    double fromHz = 0.0;
    double sweepSeconds = 0.0;
};

struct Instrument {
    std::string name;
    std::vector<Layer> layers;
    Envelope envelope;
    std::vector<Filter> filters; // applied in order
    double defaultHz = 440.0;    // for notes written without a pitch (drums: "x")
    double bendSemitones = 0.0;  // a note starts this far off its pitch...
    double bendSeconds = 0.0;    // ...and slides onto it over this time
    double vibratoHz = 0.0;
    double vibratoCents = 0.0;
    double vibratoDelaySeconds = 0.0;
    double tremoloHz = 0.0;
    double tremoloDepth = 0.0;  // 0..1 of the amplitude
    bool tremoloRandom = false; // a smooth random wobble in place of a sine
    double gain = 1.0;
    double pan = 0.0; // -1 left .. 1 right; ignored in mono
    double reverbSend = 0.0;
    double echoSend = 0.0;
};

struct Note {
    std::size_t instrument = 0;
    double startSeconds = 0.0;
    double lengthSeconds = kForever; // a percussive note rings out by its envelope
    double hz = 0.0;                 // 0 = the instrument's own pitch
    double toHz = 0.0;               // when set, the pitch glides here over the note's length
    double velocity = 1.0;
    int line = 0; // of the recipe line that made it, for messages
};

struct Reverb {
    bool enabled = false;
    double size = 0.5;  // 0..1
    double damp = 0.5;  // 0..1, how quickly the highs die in the room
    double width = 1.0; // 0..1, stereo spread of the reflections
};

struct Echo {
    bool enabled = false;
    double delaySeconds = 0.3;
    double feedback = 0.35;
    double toneHz = 4000.0; // lowpass in the feedback path: each repeat is a little darker
};

struct Recipe {
    double lengthSeconds = 0.0;
    double peakDb = -1.0;
    int channels = 1;
    bool loop = false; // seamless: whatever rings or starts past the end sounds from the start
    std::uint64_t seed = 1;
    double tempoBpm = 0.0;
    int beatsPerBar = 4;
    Reverb reverb;
    Echo echo;
    std::vector<Instrument> instruments;
    std::vector<Note> notes;

    std::size_t frameCount() const;
};

struct ParseResult {
    std::optional<Recipe> recipe;
    std::string error; // "<source>:<line>: <message>" when recipe is empty
};

// Reads a recipe's text. `sourceName` (usually the file name) starts every error message.
ParseResult parseRecipe(std::string_view text, std::string_view sourceName);

// The frequency of a pitch name such as "A4" (440 Hz), "C#5" or "Bb2"; nothing if malformed.
std::optional<double> pitchHz(std::string_view name);

} // namespace synth
