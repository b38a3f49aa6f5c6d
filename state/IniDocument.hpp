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
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace state {

// Reads a number strictly: [+-]digits[.digits][(e|E)[+-]digits] with at least one digit before
// the exponent, of any length, no spaces, finite. Anything else (hex, inf, nan, 1e309,
// 12abc, 1,5, quotes, a trailing comment) is nullopt. Independent of the C and C++ locales.
std::optional<double> parseNumber(std::string_view text);

// The shortest decimal text that parseNumber reads back to exactly `value` (99.95 is "99.95",
// 0.1 + 0.2 is "0.30000000000000004"; -0 is "0"). `value` must be finite. Independent of the
// locale.
std::string formatNumber(double value);

// The file is kept as one text, read line by line when asked: what it costs in memory is its
// own size and a few offsets, however many lines it has.
class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(std::string_view text) : text_(text) {}

    // The whole file; for a document made from text and not edited since, that text exactly.
    const std::string& text() const { return text_; }
    bool empty() const { return text_.empty(); }

    // The value text of the first `key` in `section`, spaces and tabs trimmed; it points into
    // the document and lasts until the next edit.
    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;
    // That value read with parseNumber: nullopt when the key is missing or not a number.
    std::optional<double> number(std::string_view section, std::string_view key) const;

    // A key is found by reading the text up to it; this finds many keys in one reading, for the
    // lookups and edits to come. Each key is a section and a name.
    void find(std::span<const std::pair<std::string_view, std::string_view>> keys) const;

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

    // One line of text_: [start, contentEnd) is its text, [contentEnd, end) its ending.
    struct Line {
        std::size_t start = 0;
        std::size_t contentEnd = 0;
        std::size_t end = 0;
        Kind kind = Kind::Other;
        std::size_t nameAt = 0; // section of a Header, key of a Key line: where in text_
        std::size_t nameLength = 0;
        std::size_t valueAt = 0; // Key: where the value starts in text_
    };
    std::string_view nameOf(const Line& line) const {
        return std::string_view(text_).substr(line.nameAt, line.nameLength);
    }

    // The line that starts at `at` (< text_.size()), classified.
    Line lineAt(std::size_t at) const;
    std::optional<Line> findKey(std::string_view section, std::string_view key) const;
    std::string_view lineEnding() const;
    // Inserts `line` and an ending as a line of its own at `at`, the start of a line or the end
    // of the text, ending the line before it first when that one has no ending. Returns where
    // the new line starts.
    std::size_t insertLine(std::size_t at, std::string_view line);
    // The lines found at or after `from` moved by `by` bytes, on or back.
    void moveFoundLines(std::size_t from, std::ptrdiff_t by);
    // `key` of `section` is now the line at `at`.
    void remember(std::string_view section, std::string_view key, std::size_t at);

    std::string text_;
    // Where keys were last found (or found missing), until an edit moves the lines.
    struct Found {
        std::string section;
        std::string key;
        std::optional<Line> line;
    };
    mutable std::vector<Found> found_;
};

} // namespace state
