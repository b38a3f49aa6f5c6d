// The save file's text model: hand-edited and damaged files read as the game expects, numbers
// round-trip exactly, and editing one key changes that key's line and nothing else.
#include "state/IniDocument.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

using state::formatNumber;
using state::IniDocument;
using state::parseNumber;

namespace {

using namespace std::string_literals;

struct ReadCase {
    const char* name;
    std::string text;
    std::optional<double> credit; // [fakemoney] credit
};

// clang-format off
const ReadCase kReadCases[] = {
    {"plain", "[fakemoney]\ncredit=5\n", 5},
    {"spaces and tabs around key and value", "[fakemoney]\n \tcredit \t=\t 5 \t\n", 5},
    {"spaces inside the brackets", "[ fakemoney ]\ncredit=5\n", 5},
    {"text after the closing bracket", "[fakemoney] ; money\ncredit=5\n", 5},
    {"CRLF", "[fakemoney]\r\ncredit=5\r\n", 5},
    {"lone CR", "[fakemoney]\rcredit=5\r", 5},
    {"no final line ending", "[fakemoney]\ncredit=5", 5},
    {"BOM before the header", "\xEF\xBB\xBF[fakemoney]\ncredit=5\n", 5},
    {"first of two keys wins", "[fakemoney]\ncredit=1\ncredit=2\n", 1},
    {"first of two blocks wins", "[fakemoney]\ncredit=1\n[fakemoney]\ncredit=2\n", 1},
    {"key only in the second block", "[fakemoney]\nwins=1\n[stats]\n[fakemoney]\ncredit=2\n", 2},
    {"same key in another section", "[prefs]\ncredit=9\n[fakemoney]\n", std::nullopt},
    {"key above every header", "credit=9\n[fakemoney]\n", std::nullopt},
    {"key case differs", "[fakemoney]\nCredit=5\n", std::nullopt},
    {"section case differs", "[FakeMoney]\ncredit=5\n", std::nullopt},
    {"header without closing bracket", "[fakemoney]\n[oops\ncredit=5\n", std::nullopt},
    {"section ended by an unclosed header", "[fakemoney\ncredit=5\n", std::nullopt},
    {"line without equals sign before", "[fakemoney]\njust words\ncredit=5\n", 5},
    {"binary garbage line before", "[fakemoney]\n\x01\xff\xfe=\x80\x7f\ncredit=5\n", 5},
    {"NUL in an earlier line", "[fakemoney]\nwins=\0\x33\ncredit=5\n"s, 5},
    {"NUL in the key's line", "[fakemoney]\ncredit=5\0\n"s, std::nullopt},
    {"commented out with ;", "[fakemoney]\n;credit=5\n", std::nullopt},
    {"commented out with #", "[fakemoney]\n# credit=5\n", std::nullopt},
    {"inline comment", "[fakemoney]\ncredit=5 ; note\n", std::nullopt},
    {"quoted", "[fakemoney]\ncredit=\"5\"\n", std::nullopt},
    {"colon instead of equals", "[fakemoney]\ncredit: 5\n", std::nullopt},
    {"empty value", "[fakemoney]\ncredit=\n", std::nullopt},
    {"comma decimal", "[fakemoney]\ncredit=1,5\n", std::nullopt},
    {"binary garbage value", "[fakemoney]\ncredit=\x01\xff\x80\n", std::nullopt},
    {"empty file", "", std::nullopt},
};
// clang-format on

TEST(IniDocument, HandEditedAndDamagedFilesReadAsExpected) {
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.name);
        const IniDocument document(c.text);
        EXPECT_EQ(document.number("fakemoney", "credit"), c.credit);
        EXPECT_EQ(document.text(), c.text) << "reading alone must not change a byte";
    }
}

TEST(IniDocument, TenMegabyteLinesNeitherHideOtherKeysNorAreLost) {
    const std::string huge(10u << 20, '7');
    const std::string text = "[fakemoney]\nwins=3\n" + huge + "=" + huge + "\ncredit=5\n" +
                             "[stats]\nball2=" + huge + "\n";
    IniDocument document(text);
    EXPECT_EQ(document.number("fakemoney", "wins"), 3);
    EXPECT_EQ(document.number("fakemoney", "credit"), 5);
    EXPECT_EQ(document.number("stats", "ball2"), std::nullopt) << "a 10 MB number is no number";
    document.setNumber("fakemoney", "credit", 6);
    document.setNumber("fakemoney", "losses", 1);
    document.setNumber("stats", "ball2", -0.75);
    EXPECT_EQ(document.text(), "[fakemoney]\nwins=3\n" + huge + "=" + huge +
                                   "\ncredit=6\nlosses=1\n[stats]\nball2=-0.75\n");
}

struct NumberCase {
    const char* text;
    std::optional<double> value;
};

// clang-format off
const NumberCase kNumberCases[] = {
    {"12", 12}, {"+5", 5}, {"-0.75", -0.75}, {"99.95", 99.95}, {".5", 0.5}, {"5.", 5},
    {"00012", 12}, {"1e3", 1000}, {"1E3", 1000}, {"2.5e-3", 0.0025}, {"1e+21", 1e21},
    {"0.30000000000000004", 0.1 + 0.2}, {"4.9e-324", std::numeric_limits<double>::denorm_min()},
    {"", std::nullopt}, {"+", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt},
    {"e5", std::nullopt}, {"1e", std::nullopt}, {"1e+", std::nullopt}, {"nan", std::nullopt},
    {"NaN", std::nullopt}, {"inf", std::nullopt}, {"-inf", std::nullopt},
    {"infinity", std::nullopt}, {"1e309", std::nullopt}, {"-1e309", std::nullopt},
    {"1e-400", std::nullopt}, {"0x10", std::nullopt}, {"0x1p3", std::nullopt},
    {"12abc", std::nullopt}, {"1,5", std::nullopt}, {"1 5", std::nullopt}, {" 12", std::nullopt},
    {"--5", std::nullopt}, {"+-5", std::nullopt}, {"5;", std::nullopt}, {"1.2.3", std::nullopt},
    {"\xEF\xBC\x91\xEF\xBC\x92", std::nullopt}, // full-width digits
};
// clang-format on

TEST(IniNumber, OnlyFiniteDecimalsRead) {
    for (const NumberCase& c : kNumberCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseNumber(c.text), c.value);
    }
    const std::optional<double> negativeZero = parseNumber("-0");
    ASSERT_TRUE(negativeZero);
    EXPECT_TRUE(std::signbit(*negativeZero));
    // A decimal is read whatever its length: digits past a double's precision still round.
    EXPECT_EQ(parseNumber(std::string(64, '1')), 1.1111111111111111e63);
    EXPECT_EQ(parseNumber(std::string(300, '1')), 1.1111111111111111e299);
    EXPECT_EQ(parseNumber("1234.5" + std::string(200, '0')), 1234.5);
    EXPECT_EQ(parseNumber("0." + std::string(400, '0') + "1e401"), 1.0);
}

TEST(IniNumber, WritesTheShortestTextThatReadsBack) {
    EXPECT_EQ(formatNumber(99.95), "99.95");
    EXPECT_EQ(formatNumber(-0.75), "-0.75");
    EXPECT_EQ(formatNumber(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(formatNumber(100), "100");
    EXPECT_EQ(formatNumber(1e-7), "1e-07");
    EXPECT_EQ(formatNumber(-0.0), "0");
}

TEST(IniNumber, EveryFiniteDoubleRoundTripsBitExactly) {
    const std::uint64_t seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937_64 bits(seed);
    std::vector<double> values = {0.0,
                                  -0.0,
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  -std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::lowest(),
                                  std::numeric_limits<double>::epsilon(),
                                  0.1 + 0.2,
                                  99.95,
                                  -0.75,
                                  123456789.01};
    std::mt19937_64 cents(seed + 1);
    while (values.size() < 200000) {
        const double value = std::bit_cast<double>(bits());
        if (std::isfinite(value))
            values.push_back(value);
        // and sums of cents, the values the game's own arithmetic produces
        values.push_back(static_cast<double>(cents() % 100000) / 100.0 -
                         static_cast<double>(cents() % 1000) * 0.05);
    }
    int failures = 0;
    for (const double value : values) {
        const std::string text = formatNumber(value);
        const std::optional<double> back = parseNumber(text);
        // Zero reads back as zero of either sign; every other value bit for bit.
        const bool exact = back && (value == 0 ? *back == 0
                                               : std::bit_cast<std::uint64_t>(*back) ==
                                                     std::bit_cast<std::uint64_t>(value));
        if (!exact) {
            if (++failures <= 5)
                ADD_FAILURE() << text << " does not read back exactly";
        }
    }
    EXPECT_EQ(failures, 0);
}

struct EditCase {
    const char* name;
    std::string before;
    std::vector<std::pair<std::string, double>> sets; // "section/key", value, in this order
    std::string after;
};

const EditCase kEditCases[] = {
    {"value replaced, key spelling and spacing kept",
     "[fakemoney]\n  credit = 5 ; old note\nwins=1\n",
     {{"fakemoney/credit", 7.5}},
     "[fakemoney]\n  credit = 7.5\nwins=1\n"},
    {"missing key after the section's last line, before its blank lines and comments",
     "[prefs]\ndenom=5\n; about money\n\n[fakemoney]\ncredit=2\n",
     {{"prefs/music", 2}},
     "[prefs]\ndenom=5\nmusic=2\n; about money\n\n[fakemoney]\ncredit=2\n"},
    {"missing key in the first of two blocks",
     "[prefs]\ndenom=5\n[other]\nx=1\n[prefs]\ntheme=2\n",
     {{"prefs/music", 2}, {"prefs/theme", 1}},
     "[prefs]\ndenom=5\nmusic=2\n[other]\nx=1\n[prefs]\ntheme=1\n"},
    {"missing key in an empty section goes right after its header",
     "[stats]\n\n[prefs]\n",
     {{"stats/ball2", -0.75}},
     "[stats]\nball2=-0.75\n\n[prefs]\n"},
    {"missing section at the end, CRLF kept, BOM and comments untouched",
     "\xEF\xBB\xBF; save\r\n[prefs]\r\ndenom=5\r\n",
     {{"stats/ball2", 1}, {"stats/ball3", 2}},
     "\xEF\xBB\xBF; save\r\n[prefs]\r\ndenom=5\r\n\r\n[stats]\r\nball2=1\r\nball3=2\r\n"},
    {"last line without an ending gets the file's ending",
     "[prefs]\r\ndenom=5",
     {{"prefs/music", 1}},
     "[prefs]\r\ndenom=5\r\nmusic=1\r\n"},
    {"an unclosed header is not the section",
     "[prefs\nmusic=2\n",
     {{"prefs/music", 1}},
     "[prefs\nmusic=2\n\n[prefs]\nmusic=1\n"},
    {"a file of only a BOM",
     "\xEF\xBB\xBF",
     {{"prefs/denom", 1}},
     "\xEF\xBB\xBF[prefs]\ndenom=1\n"},
    {"a new line ending in a lone CR would swallow the blank LF line after it",
     "[fakemoney]\rwins=1\n\n[stats]\n",
     {{"fakemoney/credit", 2}},
     "[fakemoney]\rwins=1\ncredit=2\r\n\n[stats]\n"},
    {"a new blank LF line after a lone CR would merge into it",
     "[prefs]\ndenom=5\r",
     {{"stats/ball2", 1}},
     "[prefs]\ndenom=5\r\r\n[stats]\nball2=1\n"},
    {"NUL line and unknown keys kept around an edit",
     "[fakemoney]\nfuture=1\n\0\0\0\ncredit=1\n"s,
     {{"fakemoney/credit", 2}, {"fakemoney/wins", 3}},
     "[fakemoney]\nfuture=1\n\0\0\0\ncredit=2\nwins=3\n"s},
};

TEST(IniDocument, EditingChangesOnlyTheKeysLines) {
    for (const EditCase& c : kEditCases) {
        SCOPED_TRACE(c.name);
        IniDocument document(c.before);
        for (const auto& [path, value] : c.sets) {
            const std::size_t slash = path.find('/');
            document.setNumber(path.substr(0, slash), path.substr(slash + 1), value);
        }
        EXPECT_EQ(document.text(), c.after);
        const IniDocument reread(document.text());
        for (const auto& [path, value] : c.sets) {
            const std::size_t slash = path.find('/');
            EXPECT_EQ(reread.number(path.substr(0, slash), path.substr(slash + 1)), value) << path;
        }
    }
}

// Random files over the characters that matter to the reader: reading never changes a byte, and
// setting a key makes it read back exactly while every other key reads as before.
TEST(IniDocument, RandomFilesKeepTheirBytesAndTakeEdits) {
    const std::uint64_t seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937_64 random(seed);
    const std::string alphabet = "[]=;# \t\r\n\0ab.5-e"s;
    const std::vector<std::string> pieces = {"[a]", "[b]", "a=", "b=", "1", "\xEF\xBB\xBF", "\r\n"};
    const char* const sections[] = {"a", "b"};
    const char* const keys[] = {"a", "b"};
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const std::size_t length = random() % 60;
        for (std::size_t i = 0; i < length; ++i) {
            if (random() % 3 == 0)
                text += pieces[random() % pieces.size()];
            else
                text += alphabet[random() % alphabet.size()];
        }
        IniDocument document(text);
        ASSERT_EQ(document.text(), text);

        const char* section = sections[random() % 2];
        const char* key = keys[random() % 2];
        const double value = static_cast<double>(random() % 2001) / 8.0 - 125.0;
        std::vector<std::optional<double>> before;
        for (const char* s : sections)
            for (const char* k : keys)
                before.push_back(document.number(s, k));
        document.setNumber(section, key, value);
        const IniDocument reread(document.text());
        std::size_t index = 0;
        for (const char* s : sections) {
            for (const char* k : keys) {
                const bool edited = std::string(s) == section && std::string(k) == key;
                ASSERT_EQ(reread.number(s, k),
                          edited ? std::optional<double>(value) : before[index])
                    << "file \"" << text << "\", set " << section << "/" << key;
                ++index;
            }
        }
    }
}

} // namespace
