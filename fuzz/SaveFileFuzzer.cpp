// Fuzzing savedata.ini's reader and writer: whatever bytes a damaged or hand-edited file holds,
// reading never fails or changes a byte, and the game's own edits change only the game's own
// lines and read back bit for bit.
//
// Input: the bytes of a savedata.ini, optionally followed by the byte 0xFF and an edit program.
// 0xFF never occurs in UTF-8 text, so a real file carries no program; it gets the default one:
// saved keys set, in load order and in up to three commits, to random finite values drawn from a
// hash of the file. A program is a list of commits, each a count byte (1 + n % 15 keys, the most
// one game event writes), then per key a key byte (n % 33), a kind byte and the kind's payload (see
// readValue). Bytes past the end read as zero.
//
// Every check compares the game's code with a reading written here apart from it: lines split
// and classified from the file's rules, numbers checked against the grammar and converted with
// strtod_l in a "C" locale object, while the process runs in a comma-decimal locale when one is
// available.
#include "platform/FileIo.hpp"
#include "platform/Log.hpp"
#include "state/GameState.hpp"
#include "state/IniDocument.hpp"
#include "state/SaveFile.hpp"
#include "state/SaveSeal.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <locale>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using state::IniDocument;
using state::SaveKey;

constexpr char kProgramMark = '\xFF';
constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kFolder = "/save";
constexpr std::string_view kSections[] = {"prefs", "fakemoney", "stats"};
constexpr std::size_t kMaxQueriedNames = 8; // keys from the file itself looked up per input

// ---- reporting ----

std::string printable(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (u >= 0x20 && u < 0x7F) {
            out += c;
        } else {
            std::array<char, 8> hex{};
            std::snprintf(hex.data(), hex.size(), "\\x%02X", u);
            out += hex.data();
        }
    }
    return out;
}

// Reports a broken property with the bytes that show it, then aborts so that libFuzzer keeps the
// input.
[[noreturn]] void violated(std::string_view property, std::string_view detail,
                           std::optional<std::string_view> before = std::nullopt,
                           std::optional<std::string_view> after = std::nullopt) {
    std::fprintf(stderr, "\nsave fuzzer: property violated: %.*s\n  %s\n",
                 static_cast<int>(property.size()), property.data(), printable(detail).c_str());
    if (before)
        std::fprintf(stderr, "  before: %s\n", printable(*before).c_str());
    if (after)
        std::fprintf(stderr, "  after:  %s\n", printable(*after).c_str());
    std::abort();
}

bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool sameNumber(std::optional<double> a, std::optional<double> b) {
    return a.has_value() == b.has_value() && (!a || sameBits(*a, *b));
}

// What a written number reads back as: the same bits, except that zero of either sign is
// written "0" and reads back as +0.
bool readsBackAs(std::optional<double> back, double written) {
    return back && (written == 0 ? sameBits(*back, 0.0) : sameBits(*back, written));
}

std::string describe(std::optional<double> value) {
    if (!value)
        return "missing";
    std::array<char, 48> text{};
    std::snprintf(text.data(), text.size(), "%a", *value); // hex: exact in any locale
    return text.data();
}

// ---- the reference reading ----

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

locale_t cNumbers() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// A value is a number when it is [+-]digits[.digits][(e|E)[+-]digits] with a digit before the
// exponent, at most 64 characters, and names a finite double that is not an underflow to zero.
std::optional<double> referenceNumber(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    std::size_t at = 0;
    if (text[at] == '+' || text[at] == '-')
        ++at;
    std::size_t digits = 0;
    bool nonZero = false;
    const auto mantissaDigits = [&] {
        for (; at < text.size() && isDigit(text[at]); ++at, ++digits)
            nonZero = nonZero || text[at] != '0';
    };
    mantissaDigits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        mantissaDigits();
    }
    if (digits == 0)
        return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        const std::size_t exponentAt = at;
        while (at < text.size() && isDigit(text[at]))
            ++at;
        if (at == exponentAt)
            return std::nullopt;
    }
    if (at != text.size())
        return std::nullopt;

    const std::string copy(text);
    char* end = nullptr;
    const double value = strtod_l(copy.c_str(), &end, cNumbers());
    if (end != copy.c_str() + copy.size())
        violated("strtod_l stopped inside a decimal the grammar accepts", copy);
    if (!std::isfinite(value) || (value == 0 && nonZero))
        return std::nullopt;
    return value;
}

// One line of a file as the reading rules describe it.
struct RefLine {
    std::string_view whole;  // text and ending
    std::string_view text;   // without the ending
    std::string_view ending; // "\n", "\r\n", "\r" or ""
    bool blank = false;
    bool header = false;                     // closed or open
    std::optional<std::string_view> section; // a key's section, or the one a header opens
    bool isKey = false;
    std::string_view key;
    std::size_t valueAt = 0; // in text, BOM included
    std::string_view value;  // trimmed
    int ours = -1;           // the SaveKey this line holds, when it is that key's first line
};

struct RefFile {
    std::vector<RefLine> lines;
    std::array<int, state::kSaveKeyCount> line{}; // the first line of each saved key, or -1

    std::optional<std::string_view> value(std::string_view section, std::string_view key) const {
        for (const RefLine& l : lines) {
            if (l.isKey && l.section && *l.section == section && l.key == key)
                return l.value;
        }
        return std::nullopt;
    }
};

int savedKeyIndex(std::string_view section, std::string_view key) {
    for (int i = 0; i < state::kSaveKeyCount; ++i) {
        const auto k = static_cast<SaveKey>(i);
        if (state::sectionOf(k) == section && state::nameOf(k) == key)
            return i;
    }
    return -1;
}

RefFile readReference(std::string_view bytes) {
    RefFile file;
    file.line.fill(-1);
    std::optional<std::string_view> section;
    std::size_t at = 0;
    while (at < bytes.size()) {
        RefLine line;
        std::size_t end = at;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        std::size_t next = end;
        if (end < bytes.size())
            next +=
                (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? 2 : 1;
        line.whole = bytes.substr(at, next - at);
        line.text = bytes.substr(at, end - at);
        line.ending = bytes.substr(end, next - end);
        const bool first = at == 0;
        at = next;

        std::string_view content = line.text;
        std::size_t skipped = 0;
        if (first && content.starts_with(kBom))
            skipped = kBom.size();
        content.remove_prefix(skipped);
        const std::string_view bare = trimmed(content);
        if (content.find('\0') != std::string_view::npos) {
            // kept, never read
        } else if (bare.empty()) {
            line.blank = true;
        } else if (bare.front() == ';' || bare.front() == '#') {
            // a comment
        } else if (bare.front() == '[') {
            line.header = true;
            const std::size_t close = bare.find(']');
            section = close == std::string_view::npos
                          ? std::nullopt
                          : std::optional<std::string_view>(trimmed(bare.substr(1, close - 1)));
            line.section = section;
        } else if (const std::size_t equals = content.find('=');
                   equals != std::string_view::npos &&
                   !trimmed(content.substr(0, equals)).empty()) {
            line.isKey = true;
            line.section = section;
            line.key = trimmed(content.substr(0, equals));
            std::size_t valueAt = equals + 1;
            while (valueAt < content.size() && isBlank(content[valueAt]))
                ++valueAt;
            line.valueAt = skipped + valueAt;
            line.value = trimmed(content.substr(valueAt));
            if (section) {
                const int saved = savedKeyIndex(*section, line.key);
                if (saved >= 0 && file.line[static_cast<std::size_t>(saved)] < 0) {
                    file.line[static_cast<std::size_t>(saved)] =
                        static_cast<int>(file.lines.size());
                    line.ours = saved;
                }
            }
        }
        file.lines.push_back(std::move(line));
    }
    return file;
}

std::optional<double> referenceSaved(const RefFile& file, SaveKey key) {
    const int at = file.line[static_cast<std::size_t>(key)];
    if (at < 0)
        return std::nullopt;
    return referenceNumber(file.lines[static_cast<std::size_t>(at)].value);
}

// ---- files in memory ----

class MemoryFileIo final : public platform::FileIo {
public:
    std::map<std::string, std::string> files;
    std::size_t writeLimit = SIZE_MAX; // each write takes at most this many bytes (a short write)

    std::error_code openWrite(const std::string& path, platform::FileHandle& file) override {
        files[path].clear();
        file.value = next_++;
        open_[file.value] = path;
        return {};
    }
    std::error_code write(platform::FileHandle file, std::span<const char> data,
                          std::size_t& written) override {
        const auto it = open_.find(file.value);
        if (it == open_.end())
            violated("write to a handle that is not open", "");
        written = std::min(data.size(), writeLimit);
        files[it->second].append(data.data(), written);
        return {};
    }
    std::error_code flush(platform::FileHandle file) override {
        if (!open_.contains(file.value))
            violated("flush of a handle that is not open", "");
        return {};
    }
    std::error_code close(platform::FileHandle file) override {
        if (open_.erase(file.value) == 0)
            violated("close of a handle that is not open", "");
        return {};
    }
    std::error_code rename(const std::string& from, const std::string& to) override {
        const auto it = files.find(from);
        if (it == files.end())
            return std::make_error_code(std::errc::no_such_file_or_directory);
        std::string bytes = std::move(it->second);
        files.erase(it);
        files[to] = std::move(bytes);
        return {};
    }
    std::error_code flushFolder(const std::string&) override { return {}; }
    std::error_code unlink(const std::string& path) override {
        if (files.erase(path) == 0)
            return std::make_error_code(std::errc::no_such_file_or_directory);
        return {};
    }
    std::error_code readFile(const std::string& path, std::size_t maxBytes,
                             std::string& bytes) override {
        bytes.clear();
        const auto it = files.find(path);
        if (it == files.end())
            return std::make_error_code(std::errc::no_such_file_or_directory);
        if (it->second.size() > maxBytes)
            return std::make_error_code(std::errc::file_too_large);
        bytes = it->second;
        return {};
    }
    bool exists(const std::string& path) override { return files.contains(path); }

    bool anyOpen() const { return !open_.empty(); }

private:
    std::map<std::intptr_t, std::string> open_;
    std::intptr_t next_ = 1;
};

std::string pathOf(std::string_view name) { return std::string(kFolder) + "/" + std::string(name); }

// ---- the edit program ----

struct Edit {
    SaveKey key;
    double value; // any double: the save file must skip one that is not finite
};
using Commit = std::vector<Edit>;

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
    bool done() const { return at_ >= bytes_.size(); }
    std::uint8_t byte() {
        return at_ < bytes_.size() ? static_cast<std::uint8_t>(bytes_[at_++]) : std::uint8_t{0};
    }
    std::uint64_t bits(int count) {
        std::uint64_t out = 0;
        for (int i = 0; i < count; ++i)
            out = (out << 8) | byte();
        return out;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

double edgeValue(std::uint8_t choice) {
    using limits = std::numeric_limits<double>;
    const double values[] = {0.0,
                             -0.0,
                             limits::denorm_min(),
                             -limits::denorm_min(),
                             limits::min(),
                             limits::max(),
                             limits::lowest(),
                             limits::epsilon(),
                             0.1 + 0.2,
                             99.95,
                             1e21,
                             1e-7,
                             9007199254740993.0, // 2^53 + 1, not representable
                             123456789.01,
                             limits::infinity(),
                             -limits::infinity(),
                             limits::quiet_NaN()};
    return values[choice % std::size(values)];
}

// kind % 5: 0 a small whole number, 1 whole cents as dollars (money), 2 any bit pattern (NaN and
// infinities too), 3 an edge value, 4 a whole number up to 2^53 in size.
double readValue(ByteReader& in) {
    switch (in.byte() % 5) {
    case 0:
        return static_cast<double>(static_cast<std::int8_t>(in.byte()));
    case 1:
        return static_cast<double>(
                   static_cast<std::int32_t>(static_cast<std::uint32_t>(in.bits(4)))) /
               100.0;
    case 2:
        return std::bit_cast<double>(in.bits(8));
    case 3:
        return edgeValue(in.byte());
    default: {
        const std::uint64_t raw = in.bits(8);
        const double magnitude = static_cast<double>(raw & ((std::uint64_t{1} << 53) - 1));
        return (raw >> 63) != 0 ? -magnitude : magnitude;
    }
    }
}

std::vector<Commit> readProgram(std::string_view bytes) {
    std::vector<Commit> commits;
    ByteReader in(bytes);
    while (!in.done()) {
        Commit commit(std::size_t{1} + in.byte() % 15u, Edit{SaveKey::denom, 0});
        for (Edit& edit : commit) {
            edit.key = static_cast<SaveKey>(in.byte() % state::kSaveKeyCount);
            edit.value = readValue(in);
        }
        commits.push_back(std::move(commit));
    }
    return commits;
}

std::uint64_t splitMix(std::uint64_t& s) {
    std::uint64_t z = (s += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// A commit each for prefs, money and statistics, in that order, of a random half of their keys
// (all of them one time in eight), each set to a random finite value: any finite bit pattern,
// whole cents or a small count.
std::vector<Commit> defaultProgram(std::string_view file) {
    std::uint64_t seed = 0xCBF29CE484222325u;
    for (const char c : file)
        seed = (seed ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
    const bool everyKey = splitMix(seed) % 8 == 0;
    std::vector<Commit> commits(3);
    for (int i = 0; i < state::kSaveKeyCount; ++i) {
        const auto key = static_cast<SaveKey>(i);
        if (!everyKey && splitMix(seed) % 2 == 0)
            continue;
        double value = 0;
        switch (splitMix(seed) % 3) {
        case 0:
            do
                value = std::bit_cast<double>(splitMix(seed));
            while (!std::isfinite(value));
            break;
        case 1:
            value = static_cast<double>(static_cast<std::int64_t>(splitMix(seed) % 2000000001u) -
                                        1000000000) /
                    100.0;
            break;
        default:
            value = static_cast<double>(splitMix(seed) % 1000);
            break;
        }
        const std::size_t commit = key < SaveKey::credit ? 0 : key < SaveKey::ball2 ? 1 : 2;
        commits[commit].push_back({key, value});
    }
    std::erase_if(commits, [](const Commit& commit) { return commit.empty(); });
    return commits;
}

// ---- the checks ----

std::string savedName(SaveKey key) {
    return std::string(state::sectionOf(key)) + "/" + std::string(state::nameOf(key));
}

// Reading alone: the text comes back byte for byte, and the lines the game's reader finds are
// the ones the reference reading finds. (Loading compares the saved keys' values.)
void checkReading(std::string_view bytes) {
    const IniDocument document(bytes);
    if (document.text() != bytes)
        violated("reading changed the text", document.text());
    if (document.empty() != bytes.empty())
        violated("empty() disagrees with the text", bytes);

    const RefFile reference = readReference(bytes);
    std::size_t queried = 0;
    for (const RefLine& line : reference.lines) {
        // Each value text is also a number to read on its own, and a number read is one written.
        const std::optional<double> number = state::parseNumber(line.value);
        if (!sameNumber(number, referenceNumber(line.value)))
            violated("parseNumber disagrees with the reference", line.value);
        if (number && !readsBackAs(state::parseNumber(state::formatNumber(*number)), *number))
            violated("a number read does not survive being written", line.value);
        if (!line.isKey || !line.section || queried >= kMaxQueriedNames)
            continue;
        ++queried;
        const std::optional<std::string_view> found = document.value(*line.section, line.key);
        const std::optional<std::string_view> expected = reference.value(*line.section, line.key);
        if (found != expected)
            violated("value() finds another line than the first of its key",
                     std::string(*line.section) + "/" + std::string(line.key));
    }
}

bool isOurHeader(std::string_view text) {
    for (const std::string_view section : kSections) {
        if (text.size() == section.size() + 2 && text.front() == '[' && text.back() == ']' &&
            text.substr(1, section.size()) == section)
            return true;
    }
    return false;
}

// `after` is `before` with some saved keys set (`written`: the last value set, by key). Every
// line the game does not own is unchanged and in order; the only lines added are saved keys and,
// at the end, headers of the game's sections each with a blank line before it; a saved key that
// was not written keeps its line; one that was keeps what precedes its value.
void checkEdited(std::string_view before, const RefFile& old, std::string_view after,
                 const std::array<std::optional<double>, state::kSaveKeyCount>& written) {
    const RefFile now = readReference(after);
    const auto fail = [&](std::string_view what, std::string_view line) {
        violated(what, line, before, after);
    };

    std::vector<const RefLine*> foreignOld;
    std::vector<const RefLine*> foreignNow;
    for (const RefLine& line : old.lines)
        if (line.ours < 0)
            foreignOld.push_back(&line);
    for (const RefLine& line : now.lines)
        if (line.ours < 0)
            foreignNow.push_back(&line);
    if (foreignNow.size() < foreignOld.size())
        fail("a line the game does not own is gone", "");

    std::string_view newEnding = "\n";
    for (const RefLine& line : old.lines) {
        if (!line.ending.empty()) {
            newEnding = line.ending;
            break;
        }
    }
    // Added lines take the file's first ending, or CRLF where a lone CR would meet an LF and the
    // two would read back as one ending, merging two lines. Lines are only ever added, so the
    // line an added one met when it came is, at the latest, the nearest one that was there before.
    std::vector<bool> added(now.lines.size(), false);
    for (std::size_t i = 0, kept = 0; i < now.lines.size(); ++i) {
        const RefLine& line = now.lines[i];
        if (line.ours >= 0)
            added[i] = old.line[static_cast<std::size_t>(line.ours)] < 0;
        else
            added[i] = kept++ >= foreignOld.size();
    }
    const auto endingFits = [&](const RefLine& is) {
        const auto at = static_cast<std::size_t>(&is - now.lines.data());
        if (is.ending == newEnding)
            return true;
        std::size_t met = at + 1;
        while (met < now.lines.size() && added[met])
            ++met;
        const bool crBeforeBlankLf =
            newEnding == "\r" && met < now.lines.size() && now.lines[met].whole == "\n";
        std::size_t metBefore = at;
        while (metBefore > 0 && added[metBefore - 1])
            --metBefore;
        const bool blankLfAfterCr = newEnding == "\n" && is.text.empty() && metBefore > 0 &&
                                    now.lines[metBefore - 1].ending == "\r";
        return is.ending == "\r\n" && (crBeforeBlankLf || blankLfAfterCr);
    };
    for (std::size_t i = 0; i < foreignOld.size(); ++i) {
        const RefLine& was = *foreignOld[i];
        const RefLine& is = *foreignNow[i];
        if (is.whole == was.whole)
            continue;
        // The file's last line, when it has no ending, takes one once something follows it; a
        // blank one takes the first new header.
        const bool lastUnended =
            &was == &old.lines.back() && was.ending.empty() && &is != &now.lines.back();
        const bool tookEnding = is.text == was.text && is.ending == newEnding;
        const bool tookHeader = was.blank && is.text.starts_with(was.text) &&
                                isOurHeader(is.text.substr(was.text.size())) && endingFits(is);
        if (!lastUnended || !(tookEnding || tookHeader))
            fail("a line the game does not own changed", was.whole);
    }
    // A new section follows a blank line, one of its own unless the file was empty or ended in one.
    const bool endsBlank = old.lines.empty() || old.lines.back().blank;
    bool blankBefore = false;
    std::vector<std::string_view> headersAdded;
    for (std::size_t i = foreignOld.size(); i < foreignNow.size(); ++i) {
        const RefLine& is = *foreignNow[i];
        if (!endingFits(is))
            fail("an added line has another ending than the file's first", is.whole);
        if (is.text.empty() && !blankBefore) {
            blankBefore = true;
        } else if (isOurHeader(is.text) && (blankBefore || (i == foreignOld.size() && endsBlank))) {
            for (const std::string_view seen : headersAdded)
                if (seen == is.text)
                    fail("a section header was added twice", is.whole);
            headersAdded.push_back(is.text);
            blankBefore = false;
        } else {
            fail("a line was added that is neither a saved key nor a new section", is.whole);
        }
    }

    for (int i = 0; i < state::kSaveKeyCount; ++i) {
        const auto key = static_cast<SaveKey>(i);
        const int wasAt = old.line[static_cast<std::size_t>(i)];
        const int isAt = now.line[static_cast<std::size_t>(i)];
        const std::optional<double>& value = written[static_cast<std::size_t>(i)];
        if (!value) {
            if (wasAt < 0 && isAt >= 0)
                fail("a saved key that was never written appeared", savedName(key));
            if (wasAt < 0)
                continue;
            if (isAt < 0)
                fail("a saved key that was not written is gone", savedName(key));
            if (now.lines[static_cast<std::size_t>(isAt)].text !=
                old.lines[static_cast<std::size_t>(wasAt)].text)
                fail("a saved key that was not written changed", savedName(key));
            continue;
        }
        if (isAt < 0)
            fail("a written key is not in the file", savedName(key));
        const RefLine& line = now.lines[static_cast<std::size_t>(isAt)];
        if (wasAt < 0 && !endingFits(line))
            fail("an added key has another ending than the file's first", line.whole);
        if (!value || !readsBackAs(referenceNumber(line.value), *value))
            fail("a written key does not read back exactly", line.whole);
        if (line.value.size() != line.text.size() - line.valueAt)
            fail("something follows a written value", line.whole);
        if (wasAt >= 0) {
            const RefLine& was = old.lines[static_cast<std::size_t>(wasAt)];
            if (line.text.substr(0, line.valueAt) != was.text.substr(0, was.valueAt))
                fail("the key's spelling or spacing changed", line.whole);
        } else if (line.text != std::string(state::nameOf(key)) + "=" + std::string(line.value)) {
            fail("an added key is not written as key=value", line.whole);
        }
    }
}

// The 33 values a load must find in a file: its reference reading, missing as 0.
state::GameState expectedLoad(const RefFile& reference) {
    state::GameState expected;
    for (int i = 0; i < state::kSaveKeyCount; ++i) {
        const auto key = static_cast<SaveKey>(i);
        state::valueOf(expected, key) = referenceSaved(reference, key).value_or(0.0);
    }
    return expected;
}

// `zeroOfEitherSign`: after a write, where a zero is written "0" whatever its sign.
void checkLoaded(const state::GameState& loaded, const state::GameState& expected,
                 std::string_view when, bool zeroOfEitherSign = false) {
    for (int i = 0; i < state::kSaveKeyCount; ++i) {
        const auto key = static_cast<SaveKey>(i);
        const double have = state::valueOf(loaded, key);
        const double want = state::valueOf(expected, key);
        if (!sameBits(have, want) && !(zeroOfEitherSign && have == 0 && want == 0))
            violated(when, savedName(key) + " is " + describe(have) + ", not " + describe(want));
    }
}

// What the save file tells the log about a file is one line, whatever bytes the file holds.
void checkedLog(std::string_view line) {
    if (line.empty() || line.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
        violated("a log entry is not one line of text", line);
}

// The program played through SaveFile on files in memory, from the first load to the next
// start-up, with the file checked against the reference reading.
void checkEditing(std::string_view file, const std::vector<Commit>& program,
                  std::size_t writeLimit) {
    MemoryFileIo io;
    io.writeLimit = writeLimit;
    const std::string mainPath = pathOf(state::kSaveFileName);
    const std::string backupPath = pathOf(state::kBackupFileName);
    // The bytes as the record of a file the game sealed, so that whatever they hold is read and
    // edited; what the game makes of unsealed and damaged files is checkDamageHandling's.
    const std::string sealedFile = state::sealed(file);
    io.files[mainPath] = sealedFile;
    io.files[mainPath + ".tmp"] = "[fakemoney]\ncredit=1000000\n"; // a commit that never finished
    const std::string record = state::inspect(sealedFile).record;
    // The record as sealing keeps it: a last line without an ending gets the file's first one.
    std::string ended(file);
    const std::string_view content = file.starts_with(kBom) ? file.substr(kBom.size()) : file;
    if (!content.empty() && content.back() != '\n' && content.back() != '\r') {
        const std::size_t at = content.find_first_of("\r\n");
        ended += at == std::string_view::npos      ? std::string_view("\n")
                 : content.substr(at, 2) == "\r\n" ? std::string_view("\r\n")
                                                   : content.substr(at, 1);
    }
    if (record != ended)
        violated("a sealed file does not give back its record", record, file, sealedFile);
    const std::string_view base = record;

    state::SaveFile save(io, std::string(kFolder), checkedLog);
    if (save.path() != mainPath)
        violated("the save file is not where it was asked to be", save.path());
    state::GameState game;
    const state::LoadSource source = save.loadAll(game);
    if (source != state::LoadSource::MainFile)
        violated("a sealed file was not loaded as the main file", sealedFile);
    if (io.exists(mainPath + ".tmp") || io.exists(backupPath + ".tmp"))
        violated("a stale temporary file survived the load", "");
    if (io.files[backupPath] != sealedFile)
        violated("the backup is not a copy of the sealed file loaded", io.files[backupPath]);
    if (io.files[mainPath] != sealedFile)
        violated("loading changed the file", io.files[mainPath]);
    const RefFile reference = readReference(base);
    state::GameState expected = expectedLoad(reference);
    checkLoaded(game, expected, "loadAll read another value than the file holds");

    std::array<std::optional<double>, state::kSaveKeyCount> written{};
    std::vector<SaveKey> keys;
    for (const Commit& commit : program) {
        keys.clear();
        for (const Edit& edit : commit) {
            state::valueOf(game, edit.key) = edit.value;
            keys.push_back(edit.key);
        }
        // A commit writes each key's value at the time of the commit, in the order given.
        for (const SaveKey key : keys) {
            const double value = state::valueOf(game, key);
            if (!std::isfinite(value))
                continue; // never written: the key keeps its text
            written[static_cast<std::size_t>(key)] = value;
            state::valueOf(expected, key) = value;
        }
        if (!save.write(game, keys))
            violated("a commit failed on a file system that never fails",
                     save.lastError().message());
        if (save.lastError())
            violated("a good commit reported an error", save.lastError().message());
        if (io.anyOpen() || io.exists(mainPath + ".tmp"))
            violated("a commit left its temporary file open or behind", "");
        if (io.files[backupPath] != sealedFile)
            violated("a commit touched the backup", io.files[backupPath]);
    }

    const std::string sealedAfter = io.files[mainPath];
    const state::Inspection afterInspection = state::inspect(sealedAfter);
    if (afterInspection.condition != state::FileCondition::Whole)
        violated("a commit did not leave a whole, sealed file", sealedAfter);
    const std::string& after = afterInspection.record;
    checkEdited(base, reference, after, written);

    // The next start-up reads every value back from the files alone.
    state::SaveFile again(io, std::string(kFolder));
    state::GameState reloaded;
    if (again.loadAll(reloaded) != state::LoadSource::MainFile)
        violated("the file written does not load as the main file", sealedAfter);
    checkLoaded(reloaded, expected, "the next start-up reads another value than was saved", true);

    // Saving the same values again is a fixed point: the file does not drift from save to save.
    keys.clear();
    for (int i = 0; i < state::kSaveKeyCount; ++i) {
        if (written[static_cast<std::size_t>(i)])
            keys.push_back(static_cast<SaveKey>(i));
    }
    if (!keys.empty() && (!again.write(reloaded, keys) || io.files[mainPath] != sealedAfter))
        violated("writing the same values again changed the file", io.files[mainPath]);
}

// The bytes as savedata.ini itself, beside a good backup: a file the game can read as a record
// is loaded and left as it is, and replaces the backup only when it is sealed and whole; any
// other is moved aside byte for byte, under a name that says so, and the backup read instead,
// untouched.
void checkDamageHandling(std::string_view file) {
    MemoryFileIo io;
    const std::string mainPath = pathOf(state::kSaveFileName);
    const std::string backupPath = pathOf(state::kBackupFileName);
    const std::string backup = state::sealed("[fakemoney]\ncredit=12.5\n");
    io.files[mainPath] = std::string(file);
    io.files[backupPath] = backup;

    state::SaveFile save(io, std::string(kFolder), checkedLog);
    state::GameState game;
    const state::LoadSource source = save.loadAll(game);
    const state::Inspection inspection = state::inspect(file);
    if (source == state::LoadSource::MainFile) {
        if (!state::readsAsRecord(inspection.condition))
            violated("a file that is no record was read as one", file);
        if (io.files[mainPath] != file)
            violated("loading changed the file", io.files[mainPath]);
        const bool whole = inspection.condition == state::FileCondition::Whole;
        if ((io.files[backupPath] == file) != (whole || backup == file))
            violated(whole ? "a whole file did not replace the backup"
                           : "a file that is not whole replaced the backup",
                     io.files[backupPath]);
        checkLoaded(game, expectedLoad(readReference(inspection.record)),
                    "loadAll read another value than the file holds");
    } else {
        if (source != state::LoadSource::BackupFile)
            violated("a damaged file beside a good backup did not load the backup", file);
        if (io.exists(mainPath) || io.files[pathOf("savedata.ini.damaged-1")] != file)
            violated("a damaged file was not set aside byte for byte", file);
        if (io.files[backupPath] != backup)
            violated("the backup changed when it was read in place of the file", "");
        if (game.credit != 12.5)
            violated("the backup's record was not read", "");
        if (save.notice().empty())
            violated("the player was not told about the damaged file", "");
    }
    // Whatever the game made of them, one changed byte in a sealed file is never whole.
    const std::string sealedFile = state::sealed(file);
    if (state::inspect(sealedFile).condition != state::FileCondition::Whole)
        violated("a sealed file is not whole", sealedFile);
    if (!sealedFile.empty()) {
        std::string changed = sealedFile;
        const std::size_t at = state::crc32(file) % changed.size();
        changed[at] = static_cast<char>(changed[at] ^ 0x20);
        if (state::inspect(changed).condition == state::FileCondition::Whole)
            violated("a sealed file with a changed byte reads as whole", changed);
    }
}

// A C locale with a decimal comma, so that anything that leans on the locale shows.
void useCommaLocale() {
    bool active = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            std::array<char, 16> probe{};
            std::snprintf(probe.data(), probe.size(), "%.1f", 1.5);
            if (std::string_view(probe.data()) == "1,5") {
                active = true;
                break;
            }
        }
    }
    if (!active)
        std::setlocale(LC_ALL, "C");
    // The C++ global locale with a comma too, for any stream the module might use.
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    std::locale::global(std::locale(std::locale::classic(), new Comma));
    std::fprintf(stderr, "save fuzzer: %s\n",
                 active ? "C locale with a decimal comma in effect"
                        : "no comma-decimal C locale found (set LOCPATH); reading is checked in "
                          "the C locale");
    if (cNumbers() == static_cast<locale_t>(nullptr)) {
        std::fprintf(stderr, "save fuzzer: cannot make a C locale object\n");
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    useCommaLocale();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    checkReading(input);

    const std::size_t mark = input.rfind(kProgramMark);
    const std::string_view file = mark == std::string_view::npos ? input : input.substr(0, mark);
    const std::string_view program =
        mark == std::string_view::npos ? std::string_view() : input.substr(mark + 1);
    // The first program byte, when there is one, also cuts every write short.
    const std::size_t writeLimit =
        program.empty() ? SIZE_MAX : 1 + static_cast<unsigned char>(program.front()) % 64;
    checkDamageHandling(file);
    checkEditing(file, program.empty() ? defaultProgram(file) : readProgram(program), writeLimit);
    return 0;
}
