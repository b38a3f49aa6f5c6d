#include "state/IniDocument.hpp"

#include "platform/DecimalText.hpp"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>

namespace state {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::size_t kMaxNumberLength = 64;

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::size_t skipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at;
}

// The grammar check comes first because from_chars alone would also take inf, nan and, in
// other formats, hex.
bool isDecimal(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    const std::size_t wholeStart = at;
    at = skipDigits(text, at);
    std::size_t digits = at - wholeStart;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionStart = ++at;
        at = skipDigits(text, at);
        digits += at - fractionStart;
    }
    if (digits == 0)
        return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        const std::size_t exponentStart = at;
        at = skipDigits(text, at);
        if (at == exponentStart)
            return false;
    }
    return at == text.size();
}

} // namespace

std::optional<double> parseNumber(std::string_view text) {
    if (text.empty() || text.size() > kMaxNumberLength || !isDecimal(text))
        return std::nullopt;
    if (text.front() == '+') // from_chars takes no plus sign
        text.remove_prefix(1);
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = platform::decimalFromChars(text.data(), end, value);
    // result_out_of_range covers both 1e309 and 1e-400; neither is a value the game wrote.
    if (error != std::errc{} || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string formatNumber(double value) {
    assert(std::isfinite(value));
    if (value == 0)
        return "0"; // -0 reads back as the same number, and "-0" is not what anyone wrote
    std::array<char, 32> buffer{}; // the longest shortest form of a double is 24 characters
    const auto [end, error] =
        platform::shortestToChars(buffer.data(), buffer.data() + buffer.size(), value);
    assert(error == std::errc{});
    (void)error;
    return {buffer.data(), end};
}

IniDocument::IniDocument(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t stop = text.find_first_of("\r\n", at);
        Line line;
        if (stop == std::string_view::npos) {
            line.text = text.substr(at);
            at = text.size();
        } else {
            line.text = text.substr(at, stop - at);
            const bool crlf =
                text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n';
            line.ending = crlf ? "\r\n" : text[stop] == '\r' ? "\r" : "\n";
            at = stop + line.ending.size();
        }
        lines_.push_back(std::move(line));
        classify(lines_.size() - 1);
    }
}

std::string IniDocument::text() const {
    std::size_t size = 0;
    for (const Line& line : lines_)
        size += line.text.size() + line.ending.size();
    std::string out;
    out.reserve(size);
    for (const Line& line : lines_) {
        out += line.text;
        out += line.ending;
    }
    return out;
}

void IniDocument::classify(std::size_t index) {
    Line& line = lines_[index];
    line.kind = Kind::Other;
    line.name.clear();
    line.valueAt = 0;

    std::string_view content = line.text;
    std::size_t offset = 0;
    if (index == 0 && content.starts_with(kBom))
        offset = kBom.size();
    content.remove_prefix(offset);
    if (content.find('\0') != std::string_view::npos)
        return; // damaged beyond reading; kept as it is

    const std::string_view trimmed = trim(content);
    if (trimmed.empty()) {
        line.kind = Kind::Blank;
        return;
    }
    if (trimmed.front() == ';' || trimmed.front() == '#') {
        line.kind = Kind::Comment;
        return;
    }
    if (trimmed.front() == '[') {
        const std::size_t close = trimmed.find(']');
        if (close == std::string_view::npos) {
            line.kind = Kind::OpenHeader;
            return;
        }
        line.kind = Kind::Header;
        line.name = trim(trimmed.substr(1, close - 1));
        return;
    }
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos)
        return;
    const std::string_view key = trim(content.substr(0, equals));
    if (key.empty())
        return;
    std::size_t valueAt = equals + 1;
    while (valueAt < content.size() && isBlank(content[valueAt]))
        ++valueAt;
    line.kind = Kind::Key;
    line.name = key;
    line.valueAt = offset + valueAt;
}

std::optional<std::size_t> IniDocument::findKey(std::string_view section,
                                                std::string_view key) const {
    bool inSection = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.kind == Kind::Header)
            inSection = line.name == section;
        else if (line.kind == Kind::OpenHeader)
            inSection = false;
        else if (line.kind == Kind::Key && inSection && line.name == key)
            return i;
    }
    return std::nullopt;
}

std::optional<std::string_view> IniDocument::value(std::string_view section,
                                                   std::string_view key) const {
    const std::optional<std::size_t> index = findKey(section, key);
    if (!index)
        return std::nullopt;
    const Line& line = lines_[*index];
    return trim(std::string_view(line.text).substr(line.valueAt));
}

std::optional<double> IniDocument::number(std::string_view section, std::string_view key) const {
    const std::optional<std::string_view> text = value(section, key);
    if (!text)
        return std::nullopt;
    return parseNumber(*text);
}

std::string IniDocument::lineEnding() const {
    for (const Line& line : lines_) {
        if (!line.ending.empty())
            return line.ending;
    }
    return "\n";
}

void IniDocument::insertLine(std::size_t at, std::string text) {
    assert(at <= lines_.size());
    std::string ending = lineEnding();
    if (at > 0 && lines_[at - 1].ending.empty())
        lines_[at - 1].ending = ending; // the old last line of the file had none
    // A lone CR followed by an LF reads back as one CRLF, which would merge the new line with an
    // empty LF line after it, or an empty LF line with a lone CR before it.
    const bool crMeetsLf =
        (ending == "\r" && at < lines_.size() && lines_[at].text.empty() &&
         lines_[at].ending == "\n") ||
        (ending == "\n" && text.empty() && at > 0 && lines_[at - 1].ending == "\r");
    if (crMeetsLf)
        ending = "\r\n";
    Line line;
    line.text = std::move(text);
    line.ending = ending;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    classify(at);
}

void IniDocument::setNumber(std::string_view section, std::string_view key, double value) {
    const std::string formatted = formatNumber(value);
    if (const std::optional<std::size_t> index = findKey(section, key)) {
        Line& line = lines_[*index];
        line.text.resize(line.valueAt);
        line.text += formatted;
        return;
    }

    std::string entry;
    entry.reserve(key.size() + 1 + formatted.size());
    entry.append(key).append("=").append(formatted);

    // The first block of the section: from its header to the next header of any kind.
    std::optional<std::size_t> insertAfter;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (!insertAfter) {
            if (line.kind == Kind::Header && line.name == section)
                insertAfter = i;
            continue;
        }
        if (line.kind == Kind::Header || line.kind == Kind::OpenHeader)
            break;
        if (line.kind == Kind::Key || line.kind == Kind::Other)
            insertAfter = i;
    }
    if (insertAfter) {
        insertLine(*insertAfter + 1, std::move(entry));
        return;
    }

    std::string header;
    header.append("[").append(section).append("]");
    if (!lines_.empty() && lines_.back().kind == Kind::Blank && lines_.back().ending.empty()) {
        // A last line of only spaces or a BOM, with no line ending: the header joins it, so the
        // file does not start with a blank line.
        lines_.back().text += header;
        classify(lines_.size() - 1);
    } else {
        if (!lines_.empty() && lines_.back().kind != Kind::Blank)
            insertLine(lines_.size(), "");
        insertLine(lines_.size(), std::move(header));
    }
    insertLine(lines_.size(), std::move(entry));
}

} // namespace state
