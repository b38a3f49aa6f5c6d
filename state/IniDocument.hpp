// The text of savedata.ini as lines, edited so that every line the game does not own survives
// byte for byte.
//
// Reading rules (hand-edited and damaged files must never fail as a whole):
// - A line ends at LF, CRLF or a lone CR; each line keeps its own ending. A UTF-8 BOM before the
//   first line is kept and skipped when reading.
// - Keys and section names match by exact case, with spaces and tabs around them trimmed.
//   `[name]` opens a section (text after `]` is ignored); a `[` line without `]` opens a region
//   whose keys belong to no section, as do keys above the first header.
// - Lines starting with `;` or `#` are comments. A line holding a NUL byte is kept and never read.
// - The first occurrence of a (section, key) wins, for reading and for writing, even when the
//   section appears more than once.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace state {

// Reads a number strictly: [+-]digits[.digits][(e|E)[+-]digits] with at least one digit before
// the exponent, at most 64 characters, no spaces, finite. Anything else (hex, inf, nan, 1e309,
// 12abc, 1,5, quotes, a trailing comment) is nullopt. Independent of the C and C++ locales.
std::optional<double> parseNumber(std::string_view text);

// The shortest decimal text that parseNumber reads back to exactly `value` (99.95 is "99.95",
// 0.1 + 0.2 is "0.30000000000000004"; -0 is "0"). `value` must be finite. Independent of the
// locale.
std::string formatNumber(double value);

class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(std::string_view text);

    // The whole file; for a document made from text and not edited since, that text exactly.
    std::string text() const;
    bool empty() const { return lines_.empty(); }

    // The value text of the first `key` in `section`, spaces and tabs trimmed; it points into
    // the document and lasts until the next edit.
    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;
    // That value read with parseNumber: nullopt when the key is missing or not a number.
    std::optional<double> number(std::string_view section, std::string_view key) const;

    // Sets the first `key` of `section` to `value` (finite), changing only that line: what
    // precedes the value on it (the key's spelling and spacing) is kept, anything after it is
    // replaced. A missing key goes after the last line of the section's first block that is
    // neither blank nor a comment (right after the header when there is none); a missing section
    // goes at the end of the file, after a blank line unless the file is empty or already ends
    // with one. New lines take the file's first line ending (LF for a file that has none yet),
    // or CRLF where a lone CR would meet an LF, which would read back as one line.
    void setNumber(std::string_view section, std::string_view key, double value);

private:
    enum class Kind { Blank, Comment, Header, OpenHeader, Key, Other };

    struct Line {
        std::string text;   // without its ending
        std::string ending; // "\n", "\r\n", "\r" or "" (a last line with none)
        Kind kind = Kind::Other;
        std::string name;        // section of a Header, key of a Key line
        std::size_t valueAt = 0; // Key: where the value starts (after `=` and any spaces)
    };

    void classify(std::size_t index);
    std::optional<std::size_t> findKey(std::string_view section, std::string_view key) const;
    std::string lineEnding() const;
    void insertLine(std::size_t at, std::string text);

    std::vector<Line> lines_;
};

} // namespace state
