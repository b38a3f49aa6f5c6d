/*
 * Runs `engine::wrapLines` over a table of texts and widths, with `#` standing for a line break in
 * both the input and the result.
 */
#include "engine/TextWrap.hpp"

#include <gtest/gtest.h>

namespace {

TEST(TextWrap, BreaksAtSpacesIntoEvenLinesWithinTheWidthAndKeepsGivenBreaks) {
    struct Case {
        const char* text;
        std::size_t width;
        const char* wrapped;
    };
    // Filling each line to 14 would give `aa bb cc dd ee` and a lone `f`; the wanted lines are 8
    // and 7 long instead.
    const Case cases[] = {
        {"short enough", 20, "short enough"},
        {"one two three four", 9, "one two#three#four"},
        {"aa bb cc dd ee f", 14, "aa bb cc#dd ee f"}, // even lines, no word left alone
        {"exactly nine", 12, "exactly nine"},
        {"a#b c d", 3, "a#b c#d"},
        {"unbreakablewordhere ok", 5, "unbreakablewordhere#ok"},
        {"caf\xc3\xa9 caf\xc3\xa9", 9, "caf\xc3\xa9 caf\xc3\xa9"}, // code points, not bytes
        {"", 10, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::wrapLines(c.text, c.width), c.wrapped);
    }
}

} // namespace
