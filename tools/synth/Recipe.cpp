/*
 * Turns the text of a sound recipe into a Recipe, or into one error message that names the source
 * and, where it applies, the line. Parser splits a line into words, and statement() hands them to
 * the open instrument or pattern block, or reads them as a top-level statement. Lines take effect
 * as they are read, so instruments and patterns must be complete before a line uses them. The
 * note, seq, scatter and play statements append Notes, either to the recipe or to a pattern that a
 * later play copies. finish() then checks the whole and sorts the notes by start. The first
 * problem throws through fail() and ends the parse in parseRecipe().
 */
#include "tools/synth/Recipe.hpp"

#include "tools/synth/Random.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <span>
#include <stdexcept>

namespace synth {

// Rounds to the nearest frame instead of truncating, so a product that lands just under a whole
// number in floating point does not lose its last frame.
std::size_t Recipe::frameCount() const {
    return static_cast<std::size_t>(std::llround(lengthSeconds * kSampleRate));
}

// Reads a capital letter A to G, an optional # or b, and an octave from -1 to 9, and gives nothing
// for other text. A4 is 440 Hz, and twelve semitones double it.
std::optional<double> pitchHz(std::string_view name) {
    static constexpr int kFromC[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        return std::nullopt;
    // Semitones above the C of the written octave. An accidental may push this below 0 or above
    // 11, so Cb4 sounds as B3 and B#4 as C5.
    int semitone = kFromC[name[0] - 'A'];
    std::size_t i = 1;
    // The size check above guarantees name[1]. When an accidental uses it up, as in "C#", the
    // number parser below gets an empty range and reports an error.
    if (name[i] == '#' || name[i] == 'b') {
        semitone += name[i] == '#' ? 1 : -1;
        ++i;
    }
    int octave = 0;
    const char* end = name.data() + name.size();
    const auto [stop, ec] = std::from_chars(name.data() + i, end, octave);
    // The octave must use up the rest of the word, so "A4x" is no pitch.
    if (ec != std::errc{} || stop != end || octave < -1 || octave > 9)
        return std::nullopt;
    // MIDI numbering, where A4 is 69. C#5 gives (5 + 1) * 12 + 1 = 73, four semitones above A4,
    // which is about 554.4 Hz.
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

namespace {

// A type of its own, so that parseRecipe() turns just recipe mistakes into messages and lets other
// exceptions, such as a failed allocation, pass through.
struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being noreturn, it lets callers use an optional right after the check that calls it. The message
// carries no position; parseRecipe() puts that in front.
[[noreturn]] void fail(const std::string& message) { throw RecipeError(message); }

std::string quoted(std::string_view word) { return "'" + std::string(word) + "'"; }

bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Accepts a word only when the number fills it completely, so "12x" and an empty word give
// nothing. from_chars ignores the locale, so the decimal sign is a point on every machine. It also
// reads "inf" and "nan", which the isfinite test turns away.
std::optional<double> toNumber(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double number(std::string_view word) {
    const auto value = toNumber(word);
    if (!value)
        fail(quoted(word) + " is not a number");
    return *value;
}

// Both limits are allowed values. The NaN that would slip past these comparisons cannot arrive,
// because toNumber() has already refused it.
double inRange(std::string_view word, double low, double high, std::string_view what) {
    const double value = number(word);
    if (value < low || value > high) {
        char range[64];
        std::snprintf(range, sizeof range, " (%g to %g)", low, high);
        fail(quoted(word) + " is out of range for " + std::string(what) + range);
    }
    return value;
}

// Parses as an int, so "2.5" fails at the point and a number too large for an int fails as well,
// instead of being cut short or wrapped.
int count(std::string_view word, std::string_view what) {
    int value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc{} || stop != end || value < 1)
        fail(std::string(what) + " must be a whole number of at least 1, not " + quoted(word));
    return value;
}

// A linear factor, or decibels with a "db" suffix.
double level(std::string_view word) {
    // Decibels may be negative or above 0: -6db becomes 10^(-6/20), about 0.501, and 6db about
    // 1.995. A linear level may not be negative but can be 0, which decibels cannot express.
    if (endsWith(word, "db")) {
        const auto db = toNumber(word.substr(0, word.size() - 2));
        if (!db)
            fail(quoted(word) + " is not a level (write 0.5 or -6db)");
        return std::pow(10.0, *db / 20.0);
    }
    const auto value = toNumber(word);
    if (!value || *value < 0.0)
        fail(quoted(word) + " is not a level (write 0.5 or -6db)");
    return *value;
}

double frequency(std::string_view word) {
    std::optional<double> hz;
    // "khz" has to be tried before "hz": 2khz ends in both, and the shorter suffix would leave
    // "2k", which is not a number.
    if (endsWith(word, "khz")) {
        if (const auto k = toNumber(word.substr(0, word.size() - 3)))
            hz = *k * 1000.0;
    } else if (endsWith(word, "hz")) {
        hz = toNumber(word.substr(0, word.size() - 2));
    } else {
        // A word without a unit is taken as a pitch name, so a bare 440 is refused here instead of
        // being read as hertz.
        hz = pitchHz(word);
    }
    if (!hz || *hz <= 0.0)
        fail(quoted(word) + " is not a frequency (write 440hz, 2khz or a pitch such as A4)");
    return *hz;
}

// Accepts the same words as frequency(), since "khz" ends in "hz" too. What differs is the error,
// which suggests pitch names first.
double pitch(std::string_view word) {
    if (endsWith(word, "hz"))
        return frequency(word);
    const auto hz = pitchHz(word);
    if (!hz)
        fail(quoted(word) + " is not a pitch (write A4, C#5, Bb2 or 440hz)");
    return *hz;
}

using Words = std::span<const std::string_view>;

// The "key value" settings that follow a statement's fixed words.
class Settings {
public:
    // One allowed key. With takesValue false the key is a flag, such as the tremolo's "random",
    // and stands without a following word.
    struct Spec {
        std::string_view key;
        bool takesValue = true;
    };

    // Walks the words from left to right and checks keys only. Values stay as text, and the caller
    // converts them with the reader and range that suit the setting. The keys may come in any
    // order.
    Settings(Words words, std::initializer_list<Spec> specs, std::string_view what) {
        for (std::size_t i = 0; i < words.size(); ++i) {
            const auto spec = std::find_if(specs.begin(), specs.end(),
                                           [&](const Spec& s) { return s.key == words[i]; });
            if (spec == specs.end()) {
                std::string expected;
                for (const Spec& s : specs)
                    expected += (expected.empty() ? "" : ", ") + std::string(s.key);
                fail("unknown setting " + quoted(words[i]) + " for " + std::string(what) +
                     " (expected " + expected + ")");
            }
            if (values_.contains(spec->key))
                fail(quoted(spec->key) + " is given twice");
            std::string_view value;
            if (spec->takesValue) {
                if (i + 1 >= words.size())
                    fail(quoted(spec->key) + " needs a value");
                // Takes the next word whatever it is, even one that is also a key, and steps past
                // it. In "at len 1s", "len" becomes the value of "at" and "1s" is then reported as
                // an unknown setting.
                value = words[++i];
            }
            // A flag is stored with an empty value; its presence is what has() reports.
            values_.emplace(spec->key, value);
        }
    }

    bool has(std::string_view key) const { return values_.contains(key); }
    // Ask has() first for an optional key. A missing one makes at() throw std::out_of_range, which
    // parseRecipe() does not catch.
    std::string_view operator[](std::string_view key) const { return values_.at(key); }

    // For settings without a default: `what` names the statement in the error, as in "echo needs
    // 'time'".
    std::string_view required(std::string_view key, std::string_view what) const {
        const auto it = values_.find(key);
        if (it == values_.end())
            fail(std::string(what) + " needs " + quoted(key));
        return it->second;
    }

private:
    // Values are views into the recipe text, so a Settings is meant to live no longer than the
    // statement that builds it.
    std::map<std::string_view, std::string_view, std::less<>> values_;
};

// A finished phrase that play can copy into the recipe or into another pattern. Its notes already
// hold seconds and instrument indexes, so playing it needs no second parse.
struct Pattern {
    std::string name;
    std::vector<Note> notes; // times from the pattern's start
};

// Blocks do not nest: while one is open, a line that would open another is looked up as one of its
// own statements and refused.
enum class Block { None, Instrument, Pattern };

// Holds the state of a single parse. parse() moves the recipe out at the end, so a Parser serves
// one text, while where() still works after a failure.
class Parser {
public:
    explicit Parser(std::string_view source) : source_(source) {}

    Recipe parse(std::string_view text) {
        while (!text.empty()) {
            const std::size_t end = text.find('\n');
            const std::string_view line = text.substr(0, end);
            // A last line without a newline leaves an empty rest, which ends the loop. A final
            // newline does not produce an extra line.
            text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
            ++line_;
            const auto words = split(line);
            if (!words.empty())
                statement(words);
        }
        line_ = 0;
        finish();
        // A member is not moved implicitly on return; without std::move the whole recipe would be
        // copied.
        return std::move(recipe_);
    }

    std::string where() const {
        return line_ > 0 ? std::string(source_) + ":" + std::to_string(line_) + ": "
                         : std::string(source_) + ": ";
    }

private:
    // Words of a line; a word that starts with '#' begins a comment (so "F#3" is a pitch).
    static std::vector<std::string_view> split(std::string_view line) {
        std::vector<std::string_view> words;
        std::size_t i = 0;
        // Counting '\r' as blank lets files with Windows line ends parse the same way.
        auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
        while (i < line.size()) {
            while (i < line.size() && blank(line[i]))
                ++i;
            const std::size_t start = i;
            while (i < line.size() && !blank(line[i]))
                ++i;
            // Trailing blanks lead here: the line ran out before another word began.
            if (i == start)
                break;
            if (line[start] == '#')
                break;
            words.push_back(line.substr(start, i - start));
        }
        return words;
    }

    // Converts a word to seconds at once, with the tempo known at this line, so a stored time no
    // longer remembers its unit. Zero is allowed; callers that need a longer time check for it
    // themselves or use duration().
    double time(std::string_view word) const {
        struct Unit {
            std::string_view suffix;
            double seconds; // per unit; 0 marks a musical unit
            double beats;
        };
        const double bar = recipe_.beatsPerBar;
        // The order matters because the first matching suffix decides. "ms", "bars" and "beats"
        // also end in "s", so a plain "s" placed earlier would cut 60ms to "60m" and fail.
        const Unit units[] = {{"ms", 0.001, 0}, {"bars", 0, bar}, {"bar", 0, bar}, {"beats", 0, 1},
                              {"beat", 0, 1},   {"s", 1.0, 0},    {"b", 0, 1}};
        for (const Unit& unit : units) {
            if (!endsWith(word, unit.suffix))
                continue;
            // If what precedes the suffix is no number, the search stops and the word gets the
            // general "not a time" message below.
            const auto value = toNumber(word.substr(0, word.size() - unit.suffix.size()));
            if (!value)
                break;
            if (*value < 0.0)
                fail("a time cannot be negative: " + quoted(word));
            if (unit.seconds > 0.0)
                return *value * unit.seconds;
            if (recipe_.tempoBpm <= 0.0)
                fail("times in beats or bars need a 'tempo' line above: " + quoted(word));
            // At 120 beats per minute with 4 beats per bar, 1bar is 1 * 4 * 60 / 120 = 2 seconds.
            return *value * unit.beats * 60.0 / recipe_.tempoBpm;
        }
        // A plain number gets its own message, since the likely slip is a forgotten unit. This
        // holds for 0 too, which has to be written as 0s.
        if (toNumber(word))
            fail(quoted(word) + " needs a unit: ms, s, b (beats) or bar");
        fail(quoted(word) + " is not a time (write 60ms, 0.5s, 2b or 1bar)");
    }

    // A time that something lasts, which cannot be nothing.
    double duration(std::string_view word, std::string_view what) const {
        const double seconds = time(word);
        if (seconds <= 0.0)
            fail(std::string(what) + " must last longer than 0: " + quoted(word));
        return seconds;
    }

    // Routes one non-empty line. "end" is handled before the block is looked at, so it closes
    // either kind and gives a clear error outside both.
    void statement(Words words) {
        const std::string_view keyword = words[0];
        const Words rest = words.subspan(1);
        if (keyword == "end") {
            endBlock(rest);
            return;
        }
        switch (block_) {
        case Block::Instrument:
            instrumentSetting(keyword, rest);
            return;
        case Block::Pattern:
            // Inside a pattern the same event statements fill the pattern's own list, so their
            // times count from the pattern's start and the recipe gains no notes until a play.
            if (!event(keyword, rest, pattern_.notes))
                fail("unknown statement " + quoted(keyword) +
                     " in a pattern (expected note, seq, scatter, play or end)");
            return;
        case Block::None:
            break;
        }
        if (event(keyword, rest, recipe_.notes)) {
            sawEvent_ = true;
            return;
        }
        if (keyword == "length") {
            expectWords(rest, 1, "length <time>");
            recipe_.lengthSeconds = time(rest[0]);
            if (recipe_.lengthSeconds <= 0.0)
                fail("the length must be more than 0");
            sawLength_ = true;
        } else if (keyword == "tempo") {
            if (rest.empty() || rest.size() > 2)
                fail("expected 'tempo <beats per minute> [<beats per bar>]'");
            if (sawLength_ || sawEvent_ || !recipe_.instruments.empty())
                fail("'tempo' must come before the length, the instruments and the notes");
            recipe_.tempoBpm = inRange(rest[0], 20, 400, "tempo");
            if (rest.size() == 2)
                recipe_.beatsPerBar = count(rest[1], "beats per bar");
        } else if (keyword == "peak") {
            expectWords(rest, 1, "peak <level>");
            const double factor = level(rest[0]);
            // Both ends are excluded: 0 has no logarithm and 1 is full scale. The stored value is
            // therefore a negative number of decibels, so a level of 0.5 becomes about -6.02.
            if (factor <= 0.0 || factor >= 1.0)
                fail("the peak must be below full scale (0db), such as -1db");
            recipe_.peakDb = 20.0 * std::log10(factor);
        } else if (keyword == "channels") {
            expectWords(rest, 1, "channels 1|2");
            if (rest[0] != "1" && rest[0] != "2")
                fail("channels must be 1 (mono) or 2 (stereo), not " + quoted(rest[0]));
            recipe_.channels = rest[0] == "1" ? 1 : 2;
        } else if (keyword == "loop") {
            expectWords(rest, 0, "loop");
            recipe_.loop = true;
        } else if (keyword == "seed") {
            expectWords(rest, 1, "seed <number>");
            // seq and scatter draw their random numbers while they are read, inside patterns too,
            // so a later seed could not affect notes that already exist.
            if (sawEvent_ || !patterns_.empty())
                fail("'seed' must come before the notes");
            recipe_.seed = static_cast<std::uint64_t>(count(rest[0], "the seed"));
        } else if (keyword == "reverb") {
            const Settings s(rest, {{"size"}, {"damp"}, {"width"}}, "reverb");
            recipe_.reverb.enabled = true;
            // Settings left out keep the values the Recipe already holds.
            if (s.has("size"))
                recipe_.reverb.size = inRange(s["size"], 0, 1, "reverb size");
            if (s.has("damp"))
                recipe_.reverb.damp = inRange(s["damp"], 0, 1, "reverb damp");
            if (s.has("width"))
                recipe_.reverb.width = inRange(s["width"], 0, 1, "reverb width");
        } else if (keyword == "echo") {
            const Settings s(rest, {{"time"}, {"feedback"}, {"tone"}}, "echo");
            recipe_.echo.enabled = true;
            recipe_.echo.delaySeconds = time(s.required("time", "echo"));
            // The limits apply after conversion to seconds, so they bind musical times as well: at
            // 60 beats per minute, 5b is 5 seconds and is refused.
            if (recipe_.echo.delaySeconds < 0.001 || recipe_.echo.delaySeconds > 4.0)
                fail("the echo time must be between 1ms and 4s");
            if (s.has("feedback"))
                recipe_.echo.feedback = inRange(s["feedback"], 0, 0.95, "echo feedback");
            if (s.has("tone"))
                recipe_.echo.toneHz = frequency(s["tone"]);
        } else if (keyword == "instrument") {
            expectWords(rest, 1, "instrument <name>");
            if (findInstrument(rest[0]))
                fail("instrument " + quoted(rest[0]) + " is defined twice");
            // Starts from the defaults. The previous instrument was moved into the recipe, and its
            // settings must not leak into this one.
            instrument_ = Instrument{};
            instrument_.name = std::string(rest[0]);
            openBlock(Block::Instrument);
        } else if (keyword == "pattern") {
            expectWords(rest, 1, "pattern <name>");
            if (findPattern(rest[0]))
                fail("pattern " + quoted(rest[0]) + " is defined twice");
            pattern_ = Pattern{std::string(rest[0]), {}};
            openBlock(Block::Pattern);
        } else {
            fail("unknown statement " + quoted(keyword));
        }
    }

    static void expectWords(Words rest, std::size_t n, std::string_view form) {
        if (rest.size() != n)
            fail("expected '" + std::string(form) + "'");
    }

    // Remembers where the block began, so that finish() can point a missing 'end' at the opening
    // line instead of the end of the text.
    void openBlock(Block block) {
        block_ = block;
        blockLine_ = line_;
    }

    // Publishes the finished block. Until then findInstrument() and findPattern() do not see it,
    // so a pattern cannot play itself and play needs no guard against endless recursion.
    void endBlock(Words rest) {
        expectWords(rest, 0, "end");
        if (block_ == Block::Instrument) {
            if (instrument_.layers.empty())
                fail("instrument " + quoted(instrument_.name) + " has no osc");
            recipe_.instruments.push_back(std::move(instrument_));
        } else if (block_ == Block::Pattern) {
            // A pattern can have statements and still be empty here, for example a seq made of
            // rests alone.
            if (pattern_.notes.empty())
                fail("pattern " + quoted(pattern_.name) + " plays no notes");
            patterns_.push_back(std::move(pattern_));
        } else {
            fail("'end' without an instrument or a pattern to end");
        }
        block_ = Block::None;
    }

    // "osc" and "filter" add to a list, in the order written. The other settings overwrite, so if
    // one is repeated the later value stands.
    void instrumentSetting(std::string_view keyword, Words rest) {
        Instrument& in = instrument_;
        if (keyword == "osc") {
            in.layers.push_back(layer(rest));
        } else if (keyword == "envelope") {
            const Settings s(rest, {{"attack"}, {"hold"}, {"decay"}, {"sustain"}, {"release"}},
                             "envelope");
            Envelope& e = in.envelope;
            if (s.has("attack"))
                e.attackSeconds = time(s["attack"]);
            if (s.has("hold"))
                e.holdSeconds = time(s["hold"]);
            if (s.has("decay"))
                e.decaySeconds = time(s["decay"]);
            // A level may exceed 1, as 6db does, so sustain is capped at 1 instead of being
            // refused.
            if (s.has("sustain"))
                e.sustainLevel = std::min(1.0, level(s["sustain"]));
            if (s.has("release"))
                e.releaseSeconds = time(s["release"]);
        } else if (keyword == "filter") {
            in.filters.push_back(filter(rest));
        } else if (keyword == "bend") {
            if (rest.empty())
                fail("expected 'bend <semitones> time <time>'");
            in.bendSemitones = inRange(rest[0], -48, 48, "bend");
            const Settings s(rest.subspan(1), {{"time"}}, "bend");
            in.bendSeconds = time(s.required("time", "bend"));
        } else if (keyword == "vibrato") {
            const Settings s(rest, {{"rate"}, {"depth"}, {"delay"}}, "vibrato");
            // The rate goes through frequency(), so it needs a unit: 5hz works and a bare 5 does
            // not.
            in.vibratoHz = frequency(s.required("rate", "vibrato"));
            in.vibratoCents = inRange(s.required("depth", "vibrato"), 0, 1200, "vibrato depth");
            if (s.has("delay"))
                in.vibratoDelaySeconds = time(s["delay"]);
        } else if (keyword == "tremolo") {
            const Settings s(rest, {{"rate"}, {"depth"}, {"random", false}}, "tremolo");
            in.tremoloHz = frequency(s.required("rate", "tremolo"));
            in.tremoloDepth = inRange(s.required("depth", "tremolo"), 0, 1, "tremolo depth");
            in.tremoloRandom = s.has("random");
        } else if (keyword == "pitch") {
            expectWords(rest, 1, "pitch <pitch>");
            in.defaultHz = pitch(rest[0]);
        } else if (keyword == "gain") {
            expectWords(rest, 1, "gain <level>");
            in.gain = level(rest[0]);
        } else if (keyword == "pan") {
            expectWords(rest, 1, "pan <-1 to 1>");
            in.pan = inRange(rest[0], -1, 1, "pan");
        } else if (keyword == "reverb") {
            // Inside an instrument, "reverb" and "echo" set how much it sends. At the top level
            // the same words switch the effects on and shape them.
            expectWords(rest, 1, "reverb <send level>");
            in.reverbSend = level(rest[0]);
        } else if (keyword == "echo") {
            expectWords(rest, 1, "echo <send level>");
            in.echoSend = level(rest[0]);
        } else {
            fail("unknown instrument setting " + quoted(keyword) +
                 " (expected osc, envelope, filter, bend, vibrato, tremolo, pitch, gain, pan, "
                 "reverb, echo or end)");
        }
    }

    // Builds one oscillator from a wave name and its settings. Whatever is not given keeps the
    // Layer's defaults.
    Layer layer(Words rest) const {
        static constexpr std::pair<std::string_view, Wave> kWaves[] = {
            {"sine", Wave::Sine},       {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
            {"square", Wave::Square},   {"noise", Wave::WhiteNoise},  {"pink", Wave::PinkNoise},
            {"brown", Wave::BrownNoise}};
        if (rest.empty())
            fail("osc needs a wave: sine, triangle, saw, square, noise, pink or brown");
        const auto wave = std::find_if(std::begin(kWaves), std::end(kWaves),
                                       [&](const auto& w) { return w.first == rest[0]; });
        if (wave == std::end(kWaves))
            fail("unknown wave " + quoted(rest[0]) +
                 " (expected sine, triangle, saw, square, noise, pink or brown)");
        Layer l;
        l.wave = wave->second;
        const Settings s(rest.subspan(1),
                         {{"ratio"},
                          {"fixed"},
                          {"detune"},
                          {"level"},
                          {"decay"},
                          {"phase"},
                          {"fm"},
                          {"index"},
                          {"fmdecay"}},
                         "osc");
        // Both would set the oscillator's frequency, one relative to the note and the other
        // regardless of it, so giving the two together is refused.
        if (s.has("ratio") && s.has("fixed"))
            fail("osc takes 'ratio' or 'fixed', not both");
        if (s.has("ratio"))
            l.ratio = inRange(s["ratio"], 0.001, 64, "ratio");
        if (s.has("fixed"))
            l.fixedHz = frequency(s["fixed"]);
        if (s.has("detune"))
            l.detuneCents = inRange(s["detune"], -1200, 1200, "detune");
        if (s.has("level"))
            l.level = level(s["level"]);
        if (s.has("decay"))
            l.decaySeconds = time(s["decay"]);
        if (s.has("phase"))
            l.startPhase = inRange(s["phase"], 0, 1, "phase");
        // Without a modulator these settings would do nothing, so they are reported instead of
        // being silently dropped. In turn "fm" demands an "index" below.
        if ((s.has("index") || s.has("fmdecay")) && !s.has("fm"))
            fail("'index' and 'fmdecay' need 'fm' (the modulator's ratio)");
        if (s.has("fm")) {
            l.fmRatio = inRange(s["fm"], 0.001, 64, "fm");
            l.fmIndex = inRange(s.required("index", "fm"), 0, 100, "index");
            if (s.has("fmdecay"))
                l.fmDecaySeconds = time(s["fmdecay"]);
        }
        return l;
    }

    // The first two words are fixed, and settings start at the third. "lowpass 800hz from 4khz
    // time 200ms" gives cutoffHz 800, fromHz 4000 and sweepSeconds 0.2.
    Filter filter(Words rest) const {
        static constexpr std::pair<std::string_view, FilterType> kTypes[] = {
            {"lowpass", FilterType::Lowpass},
            {"highpass", FilterType::Highpass},
            {"bandpass", FilterType::Bandpass}};
        if (rest.size() < 2)
            fail(
                "expected 'filter lowpass|highpass|bandpass <frequency> [q ..] [from .. time ..]'");
        const auto type = std::find_if(std::begin(kTypes), std::end(kTypes),
                                       [&](const auto& t) { return t.first == rest[0]; });
        if (type == std::end(kTypes))
            fail("unknown filter " + quoted(rest[0]) + " (expected lowpass, highpass or bandpass)");
        Filter f;
        f.type = type->second;
        f.cutoffHz = frequency(rest[1]);
        const Settings s(rest.subspan(2), {{"q"}, {"from"}, {"time"}}, "filter");
        if (s.has("q"))
            f.q = inRange(s["q"], 0.1, 40, "q");
        // True when exactly one of the two is present. A start without a duration, or a duration
        // without a start, does not describe a sweep.
        if (s.has("from") != s.has("time"))
            fail("a filter sweep needs both 'from' and 'time'");
        if (s.has("from")) {
            f.fromHz = frequency(s["from"]);
            f.sweepSeconds = duration(s["time"], "a filter sweep");
        }
        return f;
    }

    // A note, seq, scatter or play line; false when `keyword` is none of them.
    bool event(std::string_view keyword, Words rest, std::vector<Note>& out) {
        // `out` decides where the notes land: the recipe's list or the open pattern's. The four
        // readers treat both alike.
        if (keyword == "note")
            noteEvent(rest, out);
        else if (keyword == "seq")
            seqEvent(rest, out);
        else if (keyword == "scatter")
            scatterEvent(rest, out);
        else if (keyword == "play")
            playEvent(rest, out);
        else
            return false;
        return true;
    }

    // Notes keep an index and not a pointer, because the instrument list can still grow and move.
    // Instruments are only appended, so an index stays right.
    std::size_t instrumentIndex(Words rest, std::string_view statement) const {
        if (rest.empty())
            fail(std::string(statement) + " needs an instrument");
        const auto index = findInstrument(rest[0]);
        if (!index)
            fail("unknown instrument " + quoted(rest[0]));
        return *index;
    }

    // True when a note dies away by itself: the envelope decays to silence, or every layer has a
    // decay of its own. One layer without a decay is enough to make the second test false. Such
    // instruments may leave out 'len'; others would have no end.
    bool percussive(std::size_t instrument) const {
        const Instrument& in = recipe_.instruments[instrument];
        if (in.envelope.decaySeconds > 0.0 && in.envelope.sustainLevel <= 0.0)
            return true;
        return std::all_of(in.layers.begin(), in.layers.end(),
                           [](const Layer& l) { return l.decaySeconds > 0.0; });
    }

    void noteEvent(Words rest, std::vector<Note>& out) {
        Note n;
        // The line is kept with the note, so that finish() can name it when the start turns out to
        // be too late.
        n.instrument = instrumentIndex(rest, "note");
        n.line = line_;
        const Settings s(rest.subspan(1), {{"at"}, {"len"}, {"pitch"}, {"to"}, {"vel"}}, "note");
        n.startSeconds = time(s.required("at", "note"));
        if (s.has("len"))
            n.lengthSeconds = duration(s["len"], "a note");
        else if (!percussive(n.instrument))
            fail("note needs 'len': instrument " + quoted(rest[0]) + " sustains");
        if (s.has("pitch"))
            n.hz = pitch(s["pitch"]);
        if (s.has("to")) {
            // A glide needs an explicit length even on an instrument that dies away by itself,
            // since the length is what it is spread over.
            if (!s.has("len"))
                fail("a glide ('to') needs 'len', the time it takes");
            n.toHz = pitch(s["to"]);
        }
        if (s.has("vel"))
            n.velocity = inRange(s["vel"], 0, 1, "vel");
        out.push_back(n);
    }

    // seq <instrument> at <time> step <time> [settings] : <tokens>
    void seqEvent(Words rest, std::vector<Note>& out) {
        const std::size_t instrument = instrumentIndex(rest, "seq");
        // The colon must stand as a word of its own; "0.5s:" does not count.
        const auto colon = std::find(rest.begin(), rest.end(), std::string_view(":"));
        if (colon == rest.end())
            fail("seq needs ':' before its notes");
        const auto split = static_cast<std::size_t>(colon - rest.begin());
        const Settings s(rest.subspan(1, split - 1),
                         {{"at"},
                          {"step"},
                          {"gate"},
                          {"vel"},
                          {"swing"},
                          {"transpose"},
                          {"jitter"},
                          {"veljitter"}},
                         "seq");
        const double at = time(s.required("at", "seq"));
        const double step = time(s.required("step", "seq"));
        if (step <= 0.0)
            fail("the step of a seq must be more than 0");
        const double gate = s.has("gate") ? inRange(s["gate"], 0.01, 1, "gate") : 1.0;
        const double vel = s.has("vel") ? inRange(s["vel"], 0, 1, "vel") : 1.0;
        // The place of the off-beat within a pair of steps: 0.5 is even, and 0.75 puts it three
        // quarters of the way through.
        const double swing = s.has("swing") ? inRange(s["swing"], 0.5, 0.75, "swing") : 0.5;
        // A factor on the frequency: 12 semitones give 2, and -12 give 0.5.
        const double transpose =
            s.has("transpose") ? std::pow(2.0, inRange(s["transpose"], -48, 48, "transpose") / 12)
                               : 1.0;
        const double jitter = s.has("jitter") ? time(s["jitter"]) : 0.0;
        const double velJitter =
            s.has("veljitter") ? inRange(s["veljitter"], 0, 1, "veljitter") : 0.0;
        // The line number picks the stream, so draws made by other lines do not disturb this one.
        // The same seq on another line number gets different draws.
        Random random(recipe_.seed, static_cast<std::uint64_t>(line_));
        const Words tokens = rest.subspan(split + 1);
        if (tokens.empty())
            fail("seq has no notes after ':'");
        // Counts steps, not tokens: after "A4*3" the next token starts at slot 3.
        long slot = 0;
        for (std::string_view token : tokens) {
            // Bar lines are there for the reader and take up no time.
            if (token == "|")
                continue;
            std::string_view body = token;
            double tokenVel = vel;
            int steps = 1;
            if (const auto atSign = body.find('@'); atSign != std::string_view::npos) {
                tokenVel = inRange(body.substr(atSign + 1), 0, 1, "a note's velocity");
                body = body.substr(0, atSign);
            }
            if (const auto star = body.find('*'); star != std::string_view::npos) {
                steps = count(body.substr(star + 1), "a note's steps");
                body = body.substr(0, star);
            }
            // Odd slots are delayed and even ones stay put. With a step of 0.2 s and a swing of
            // 0.6 the delay is 0.1 * 2 * 0.2 = 0.04 s, so slot 1 falls at 0.24 s, which is 0.6 of
            // the 0.4 s pair.
            const double slotStart = at + static_cast<double>(slot) * step +
                                     (slot % 2 == 1 ? (swing - 0.5) * 2.0 * step : 0.0);
            // Advances before the rest check, so rests take their time too; "-*3" is silent for
            // three steps.
            slot += steps;
            if (body == "-")
                continue;
            // Jitter can only delay a note, never bring it forward. Both draws happen even when
            // their amount is 0, so adding jitter later leaves the velocity variation as it was.
            const double start = slotStart + jitter * random.uniform();
            const double velocity = tokenVel * (1.0 - velJitter * random.uniform());
            // The notes of a chord such as "C4+E4+G4" share one start and one velocity, so they
            // stay together under jitter.
            std::string_view chord = body;
            while (true) {
                const std::size_t plus = chord.find('+');
                const std::string_view name = chord.substr(0, plus);
                Note n;
                n.instrument = instrument;
                n.line = line_;
                n.startSeconds = start;
                // A step of 0.25 s held for 2 steps with a gate of 0.5 sounds for 0.25 s, although
                // the next token still comes 0.5 s later.
                n.lengthSeconds = step * steps * gate;
                n.velocity = velocity;
                // "x" strikes the instrument without naming a pitch: hz keeps the Note's default
                // and the transpose does not touch it. An empty name, as in "A4+", fails in
                // pitch().
                if (name != "x")
                    n.hz = pitch(name) * transpose;
                out.push_back(n);
                if (plus == std::string_view::npos)
                    break;
                chord = chord.substr(plus + 1);
            }
        }
    }

    // scatter <instrument> from <time> to <time> count <n> [pitches A,B,..] [vel lo..hi] [len]
    void scatterEvent(Words rest, std::vector<Note>& out) {
        const std::size_t instrument = instrumentIndex(rest, "scatter");
        const Settings s(rest.subspan(1),
                         {{"from"}, {"to"}, {"count"}, {"pitches"}, {"vel"}, {"len"}}, "scatter");
        const double from = time(s.required("from", "scatter"));
        const double to = time(s.required("to", "scatter"));
        if (to <= from)
            fail("scatter needs 'to' later than 'from'");
        const int n = count(s.required("count", "scatter"), "count");
        std::vector<double> pitches;
        if (s.has("pitches")) {
            std::string_view list = s["pitches"];
            while (true) {
                const std::size_t comma = list.find(',');
                pitches.push_back(pitch(list.substr(0, comma)));
                if (comma == std::string_view::npos)
                    break;
                list = list.substr(comma + 1);
            }
        }
        double velLow = 1.0;
        double velHigh = 1.0;
        if (s.has("vel")) {
            const std::string_view v = s["vel"];
            const std::size_t dots = v.find("..");
            // "0.3..0.8" splits into 0.3 and 0.8, while a single number serves as both limits. The
            // order is not checked, because the mix below works in either direction.
            velLow = inRange(v.substr(0, dots), 0, 1, "vel");
            velHigh =
                dots == std::string_view::npos ? velLow : inRange(v.substr(dots + 2), 0, 1, "vel");
        }
        if (!s.has("len") && !percussive(instrument))
            fail("scatter needs 'len': instrument " + quoted(rest[0]) + " sustains");
        Random random(recipe_.seed, static_cast<std::uint64_t>(line_));
        // Takes three draws per note, for start, pitch and velocity, in that order. The pitch draw
        // is made even without a list, so adding pitches later does not move the notes or change
        // their velocities.
        for (int i = 0; i < n; ++i) {
            Note note;
            note.instrument = instrument;
            note.line = line_;
            note.startSeconds = from + (to - from) * random.uniform();
            if (s.has("len"))
                note.lengthSeconds = duration(s["len"], "a note");
            const double pick = random.uniform();
            // Divides 0 to 1 evenly among the pitches: with three of them a pick of 0.5 gives 1.5
            // and so index 1. The min keeps the index inside the list even if the product rounds
            // up to its size.
            if (!pitches.empty())
                note.hz = pitches[std::min(
                    pitches.size() - 1,
                    static_cast<std::size_t>(pick * static_cast<double>(pitches.size())))];
            note.velocity = velLow + (velHigh - velLow) * random.uniform();
            out.push_back(note);
        }
    }

    // play <pattern> at <time> [repeat <n> every <time>] [transpose <semitones>] [vel <0..1>]
    void playEvent(Words rest, std::vector<Note>& out) {
        if (rest.empty())
            fail("play needs a pattern");
        // The pointer stays good while notes are added: `out` is the recipe's list or the open
        // pattern's, and neither belongs to the finished patterns.
        const Pattern* pattern = findPattern(rest[0]);
        if (!pattern)
            fail("unknown pattern " + quoted(rest[0]));
        const Settings s(rest.subspan(1), {{"at"}, {"repeat"}, {"every"}, {"transpose"}, {"vel"}},
                         "play");
        const double at = time(s.required("at", "play"));
        const int repeat = s.has("repeat") ? count(s["repeat"], "repeat") : 1;
        if (repeat > 1 && !s.has("every"))
            fail("'repeat' needs 'every', the time from one repeat to the next");
        const double every = s.has("every") ? time(s["every"]) : 0.0;
        const double transpose =
            s.has("transpose") ? std::pow(2.0, inRange(s["transpose"], -48, 48, "transpose") / 12)
                               : 1.0;
        const double vel = s.has("vel") ? inRange(s["vel"], 0, 1, "vel") : 1.0;
        for (int r = 0; r < repeat; ++r) {
            // Works on a copy, so the pattern itself stays unchanged for later plays.
            for (Note n : pattern->notes) {
                // With "at 2s repeat 3 every 1.5s", the third pass has r = 2 and shifts the
                // pattern by 2 + 3 = 5 seconds.
                n.startSeconds += at + every * r;
                n.hz *= transpose;
                n.toHz *= transpose;
                n.velocity *= vel;
                // Replaces the pattern's line with that of the play, so a note that starts too
                // late is reported where it was placed in time.
                n.line = line_;
                out.push_back(n);
            }
        }
    }

    std::optional<std::size_t> findInstrument(std::string_view name) const {
        for (std::size_t i = 0; i < recipe_.instruments.size(); ++i)
            if (recipe_.instruments[i].name == name)
                return i;
        return std::nullopt;
    }

    // The pointer holds until another pattern is added, so it is for use within the current
    // statement.
    const Pattern* findPattern(std::string_view name) const {
        for (const Pattern& p : patterns_)
            if (p.name == name)
                return &p;
        return nullptr;
    }

    // Checks that need the whole text. An open block is reported first, since a missing 'end' can
    // be what made the length or the notes seem absent.
    void finish() {
        if (block_ != Block::None) {
            line_ = blockLine_;
            fail(std::string(block_ == Block::Instrument ? "instrument " : "pattern ") +
                 quoted(block_ == Block::Instrument ? instrument_.name : pattern_.name) +
                 " has no 'end'");
        }
        if (!sawLength_)
            fail("the recipe has no 'length'");
        if (recipe_.notes.empty())
            fail("the recipe plays no notes");
        for (Note& n : recipe_.notes) {
            // A loop's time runs round: a note placed past its end starts that much after its
            // start, so a score can open on a pickup (play it a beat late).
            if (recipe_.loop) {
                // A note at 8.5 s in an 8 s loop moves to 0.5 s. The length is above 0 by now, so
                // the remainder is well defined.
                n.startSeconds = std::fmod(n.startSeconds, recipe_.lengthSeconds);
                continue;
            }
            if (n.startSeconds >= recipe_.lengthSeconds) {
                // Points the message at the line that placed the note; line_ was 0 until here.
                line_ = n.line;
                char message[128];
                std::snprintf(message, sizeof message,
                              "a note starts at %.3f s, at or after the end of the sound (%.3f s)",
                              n.startSeconds, recipe_.lengthSeconds);
                fail(message);
            }
        }
        // Has to follow the wrap, which changes the order. Being stable, it keeps notes with equal
        // starts in the order they were written, so the result is the same on every run.
        std::stable_sort(
            recipe_.notes.begin(), recipe_.notes.end(),
            [](const Note& a, const Note& b) { return a.startSeconds < b.startSeconds; });
    }

    std::string_view source_;
    // The line being read, counted from 1; 0 means that an error concerns the recipe as a whole.
    int line_ = 0;
    Recipe recipe_;
    std::vector<Pattern> patterns_;
    Block block_ = Block::None;
    int blockLine_ = 0;
    // The block being built. Its contents mean something only while block_ names it, since
    // endBlock() moves them away.
    Instrument instrument_;
    Pattern pattern_;
    bool sawLength_ = false;
    // Set by top-level events only; lines inside a pattern do not touch it.
    bool sawEvent_ = false;
};

} // namespace

// Returns either a recipe with an empty message or no recipe with a message, never both. The
// parser is created outside the try block so that the handler can still ask it where the parse
// stopped.
ParseResult parseRecipe(std::string_view text, std::string_view sourceName) {
    Parser parser(sourceName);
    try {
        return {parser.parse(text), {}};
    } catch (const RecipeError& error) {
        return {std::nullopt, parser.where() + error.what()};
    }
}

} // namespace synth
