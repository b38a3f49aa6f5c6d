// Reading sound recipes: the score they expand to, and a message naming the line for each
// mistake a recipe's author is likely to make.
#include "tools/synth/Recipe.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using synth::parseRecipe;

constexpr const char* kInstrument = "instrument a\n    osc sine\nend\n";

TEST(Recipe, PitchNamesFollowEqualTemperamentFromA440) {
    const std::pair<const char*, double> cases[] = {
        {"A4", 440.0}, {"C4", 261.6256}, {"F#3", 184.9972}, {"Bb2", 116.5409}, {"C-1", 8.1758}};
    for (const auto& [name, hz] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(synth::pitchHz(name));
        EXPECT_NEAR(*synth::pitchHz(name), hz, 1e-3);
    }
    for (const char* bad : {"H4", "A", "a4", "C#", "A10", "E4x"})
        EXPECT_FALSE(synth::pitchHz(bad)) << bad;
}

TEST(Recipe, SeqLaysNotesOnItsStepsWithSwingChordsAndRests) {
    const auto parsed = parseRecipe(std::string("tempo 120\nlength 2bar\n") + kInstrument +
                                        "# a comment line\n"
                                        "seq a at 1b step 0.5b swing 0.6 gate 0.5 : C4 - "
                                        "E4+G4*2@0.5 | - F#3  # the rest is a comment\n",
                                    "t.recipe");
    ASSERT_TRUE(parsed.recipe) << parsed.error;
    const auto& notes = parsed.recipe->notes;
    ASSERT_EQ(notes.size(), 4u);
    // At 120 bpm a beat is 0.5 s and a step 0.25 s; swing 0.6 delays odd steps by 0.05 s.
    EXPECT_DOUBLE_EQ(notes[0].startSeconds, 0.5);
    EXPECT_DOUBLE_EQ(notes[0].lengthSeconds, 0.125);
    EXPECT_NEAR(notes[0].hz, 261.6256, 1e-3);
    EXPECT_DOUBLE_EQ(notes[1].startSeconds, 1.0); // step 2, after the rest
    EXPECT_DOUBLE_EQ(notes[2].startSeconds, 1.0); // the chord's two notes start together
    EXPECT_DOUBLE_EQ(notes[1].lengthSeconds, 0.25);
    EXPECT_DOUBLE_EQ(notes[1].velocity, 0.5);
    EXPECT_NEAR(notes[2].hz, 391.9954, 1e-3);
    EXPECT_NEAR(notes[3].startSeconds, 1.8, 1e-12); // step 5 is odd: swung
    EXPECT_NEAR(notes[3].hz, 184.9972, 1e-3);
}

TEST(Recipe, PlayRepeatsAPatternTransposedAndQuieter) {
    const auto parsed = parseRecipe(std::string("length 1s\n") + kInstrument +
                                        "pattern p\n    note a at 10ms len 20ms pitch A4\nend\n"
                                        "play p at 100ms repeat 3 every 250ms transpose 12 "
                                        "vel 0.5\n",
                                    "t.recipe");
    ASSERT_TRUE(parsed.recipe) << parsed.error;
    const auto& notes = parsed.recipe->notes;
    ASSERT_EQ(notes.size(), 3u);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(notes[i].startSeconds, 0.11 + 0.25 * static_cast<double>(i), 1e-12);
        EXPECT_NEAR(notes[i].hz, 880.0, 1e-9);
        EXPECT_DOUBLE_EQ(notes[i].velocity, 0.5);
        EXPECT_EQ(notes[i].line, 8); // messages point at the play line
    }
}

TEST(Recipe, ScatterIsTheSameForTheSameSeedAndStaysInItsWindow) {
    auto notes = [](const char* seed) {
        const auto parsed = parseRecipe(std::string("length 2s\n") + seed + kInstrument +
                                            "scatter a from 0.5s to 1.5s count 20 pitches C6,E6,G6 "
                                            "vel 0.2..0.4 len 50ms\n",
                                        "t.recipe");
        EXPECT_TRUE(parsed.recipe) << parsed.error;
        return parsed.recipe ? parsed.recipe->notes : std::vector<synth::Note>{};
    };
    const auto first = notes("seed 4\n");
    const auto again = notes("seed 4\n");
    const auto other = notes("seed 5\n");
    ASSERT_EQ(first.size(), 20u);
    bool differs = false;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].startSeconds, again[i].startSeconds);
        EXPECT_EQ(first[i].hz, again[i].hz);
        differs = differs || first[i].startSeconds != other[i].startSeconds;
        EXPECT_GE(first[i].startSeconds, 0.5);
        EXPECT_LT(first[i].startSeconds, 1.5);
        EXPECT_GE(first[i].velocity, 0.2);
        EXPECT_LE(first[i].velocity, 0.4);
    }
    EXPECT_TRUE(differs);
}

struct BadRecipe {
    const char* mistake;
    std::string text;
    const char* message;
};

TEST(Recipe, MistakesAreReportedWithTheirLine) {
    const std::string head = std::string("length 1s\n") + kInstrument; // lines 1-4
    const BadRecipe cases[] = {
        {"no length", std::string(kInstrument) + "note a at 0ms len 10ms\n",
         "t.recipe: the recipe has no 'length'"},
        {"no notes", head, "t.recipe: the recipe plays no notes"},
        {"misspelt statement", "length 1s\nlenght 2s\n", "t.recipe:2: unknown statement 'lenght'"},
        {"time without a unit", "length 60\n",
         "t.recipe:1: '60' needs a unit: ms, s, b (beats) or bar"},
        {"beats before a tempo", "length 2b\n",
         "t.recipe:1: times in beats or bars need a 'tempo' line above: '2b'"},
        {"misspelt setting", "length 1s\ninstrument a\n    osc sine\n    envelope atack 1ms\nend\n",
         "t.recipe:4: unknown setting 'atack' for envelope (expected attack, hold, decay, "
         "sustain, release)"},
        {"unknown wave", "length 1s\ninstrument a\n    osc sinus\nend\n",
         "t.recipe:3: unknown wave 'sinus' (expected sine, triangle, saw, square, noise, pink "
         "or brown)"},
        {"unknown instrument setting", "length 1s\ninstrument a\n    volume 2\nend\n",
         "t.recipe:3: unknown instrument setting 'volume' (expected osc, envelope, filter, bend, "
         "vibrato, tremolo, pitch, gain, pan, reverb, echo or end)"},
        {"instrument never ended", "length 1s\ninstrument a\n    osc sine\n",
         "t.recipe:2: instrument 'a' has no 'end'"},
        {"instrument without an oscillator", "length 1s\ninstrument a\nend\n",
         "t.recipe:3: instrument 'a' has no osc"},
        {"unknown instrument", head + "note b at 0ms len 10ms\n",
         "t.recipe:5: unknown instrument 'b'"},
        {"bad pitch", head + "note a at 0ms len 10ms pitch H4\n",
         "t.recipe:5: 'H4' is not a pitch (write A4, C#5, Bb2 or 440hz)"},
        {"sustained note without a length", head + "note a at 0ms\n",
         "t.recipe:5: note needs 'len': instrument 'a' sustains"},
        {"note of no length", head + "note a at 0ms len 0ms\n",
         "t.recipe:5: a note must last longer than 0: '0ms'"},
        {"setting given twice", head + "note a at 0ms at 5ms len 1ms\n",
         "t.recipe:5: 'at' is given twice"},
        {"value out of range", "length 1s\ninstrument a\n    osc sine\n    pan 2\nend\n",
         "t.recipe:4: '2' is out of range for pan (-1 to 1)"},
        {"seq without its colon", head + "seq a at 0ms step 10ms C4 D4\n",
         "t.recipe:5: seq needs ':' before its notes"},
        {"note after the end", head + "note a at 1s len 10ms\n",
         "t.recipe:5: a note starts at 1.000 s, at or after the end of the sound (1.000 s)"},
        {"pattern played past the end",
         head + "pattern p\n    note a at 500ms len 10ms\nend\nplay p at 600ms\n",
         "t.recipe:8: a note starts at 1.100 s, at or after the end of the sound (1.000 s)"},
        {"peak at full scale", "peak 0db\n",
         "t.recipe:1: the peak must be below full scale (0db), such as -1db"},
    };
    for (const BadRecipe& c : cases) {
        SCOPED_TRACE(c.mistake);
        const auto parsed = parseRecipe(c.text, "t.recipe");
        EXPECT_FALSE(parsed.recipe);
        EXPECT_EQ(parsed.error, c.message);
    }
}

} // namespace
