#include "state/IniDocument.hpp"

#include "platform/DecimalText.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>

namespace state {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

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
    if (text.empty() || !isDecimal(text))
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

IniDocument::Line IniDocument::lineAt(std::size_t at) const {
    Line line;
    line.start = at;
    const std::size_t stop = text_.find_first_of("\r\n", at);
    line.contentEnd = stop == std::string::npos ? text_.size() : stop;
    line.end = line.contentEnd;
    if (stop != std::string::npos)
        line.end += text_.compare(stop, 2, "\r\n") == 0 ? 2u : 1u;

    std::string_view content(text_.data() + at, line.contentEnd - at);
    std::size_t offset = 0;
    if (at == 0 && content.starts_with(kBom))
        offset = kBom.size();
    content.remove_prefix(offset);
    if (content.find('\0') != std::string_view::npos)
        return line; // damaged beyond reading; kept as it is

    const std::string_view trimmed = trim(content);
    if (trimmed.empty()) {
        line.kind = Kind::Blank;
        return line;
    }
    if (trimmed.front() == ';' || trimmed.front() == '#') {
        line.kind = Kind::Comment;
        return line;
    }
    if (trimmed.front() == '[') {
        const std::size_t close = trimmed.find(']');
        if (close == std::string_view::npos) {
            line.kind = Kind::OpenHeader;
            return line;
        }
        line.kind = Kind::Header;
        const std::string_view name = trim(trimmed.substr(1, close - 1));
        line.nameAt = static_cast<std::size_t>(name.data() - text_.data());
        line.nameLength = name.size();
        return line;
    }
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos)
        return line;
    const std::string_view key = trim(content.substr(0, equals));
    if (key.empty())
        return line;
    std::size_t valueAt = equals + 1;
    while (valueAt < content.size() && isBlank(content[valueAt]))
        ++valueAt;
    line.kind = Kind::Key;
    line.nameAt = static_cast<std::size_t>(key.data() - text_.data());
    line.nameLength = key.size();
    line.valueAt = at + offset + valueAt;
    return line;
}

std::optional<IniDocument::Line> IniDocument::findKey(std::string_view section,
                                                      std::string_view key) const {
    for (const Found& found : found_)
        if (found.section == section && found.key == key)
            return found.line;
    std::optional<Line> result;
    bool inSection = false;
    for (std::size_t at = 0; at < text_.size();) {
        const Line line = lineAt(at);
        at = line.end;
        if (line.kind == Kind::Header)
            inSection = nameOf(line) == section;
        else if (line.kind == Kind::OpenHeader)
            inSection = false;
        else if (line.kind == Kind::Key && inSection && nameOf(line) == key) {
            result = line;
            break;
        }
    }
    found_.push_back(Found{std::string(section), std::string(key), result});
    return result;
}

void IniDocument::find(std::span<const std::pair<std::string_view, std::string_view>> keys) const {
    const std::size_t firstNew = found_.size();
    for (const auto& wanted : keys) {
        const bool known = std::any_of(found_.begin(), found_.end(), [&](const Found& f) {
            return f.section == wanted.first && f.key == wanted.second;
        });
        if (!known)
            found_.push_back(
                Found{std::string(wanted.first), std::string(wanted.second), std::nullopt});
    }
    std::size_t missing = found_.size() - firstNew;
    std::string_view inSection;
    bool inAny = false;
    for (std::size_t at = 0; at < text_.size() && missing > 0;) {
        const Line line = lineAt(at);
        at = line.end;
        if (line.kind == Kind::Header) {
            inSection = nameOf(line);
            inAny = true;
        } else if (line.kind == Kind::OpenHeader) {
            inAny = false;
        } else if (line.kind == Kind::Key && inAny) {
            for (std::size_t i = firstNew; i < found_.size(); ++i) {
                Found& f = found_[i];
                if (!f.line && f.section == inSection && f.key == nameOf(line)) {
                    f.line = line;
                    --missing;
                    break;
                }
            }
        }
    }
}

std::optional<std::string_view> IniDocument::value(std::string_view section,
                                                   std::string_view key) const {
    const std::optional<Line> line = findKey(section, key);
    if (!line)
        return std::nullopt;
    return trim(std::string_view(text_).substr(line->valueAt, line->contentEnd - line->valueAt));
}

std::optional<double> IniDocument::number(std::string_view section, std::string_view key) const {
    const std::optional<std::string_view> text = value(section, key);
    if (!text)
        return std::nullopt;
    return parseNumber(*text);
}

std::string_view IniDocument::lineEnding() const {
    const std::size_t stop = text_.find_first_of("\r\n");
    if (stop == std::string::npos)
        return "\n";
    return text_.compare(stop, 2, "\r\n") == 0 ? "\r\n" : text_[stop] == '\r' ? "\r" : "\n";
}

std::size_t IniDocument::insertLine(std::size_t at, std::string_view line) {
    assert(at <= text_.size());
    std::string_view ending = lineEnding();
    std::string inserted;
    if (at > 0 && at == text_.size() && text_.back() != '\n' && text_.back() != '\r')
        inserted += ending; // the old last line of the file had none
    // A lone CR followed by an LF reads back as one CRLF, which would merge the new line with an
    // empty LF line after it, or an empty LF line with a lone CR before it.
    const bool endsInLoneCr = inserted.empty() && at > 0 && text_[at - 1] == '\r';
    const bool crMeetsLf = (ending == "\r" && at < text_.size() && text_[at] == '\n') ||
                           (ending == "\n" && line.empty() && endsInLoneCr);
    if (crMeetsLf)
        ending = "\r\n";
    const std::size_t lineStart = at + inserted.size();
    inserted += line;
    inserted += ending;
    text_.insert(at, inserted);
    moveFoundLines(at, static_cast<std::ptrdiff_t>(inserted.size()));
    return lineStart;
}

void IniDocument::moveFoundLines(std::size_t from, std::ptrdiff_t by) {
    for (Found& found : found_) {
        if (!found.line || found.line->start < from)
            continue;
        Line& line = *found.line;
        for (std::size_t* offset :
             {&line.start, &line.contentEnd, &line.end, &line.nameAt, &line.valueAt})
            *offset = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(*offset) + by);
    }
}

void IniDocument::setNumber(std::string_view section, std::string_view key, double value) {
    const std::string formatted = formatNumber(value);
    if (const std::optional<Line> line = findKey(section, key)) {
        const std::size_t oldLength = line->contentEnd - line->valueAt;
        text_.replace(line->valueAt, oldLength, formatted);
        const auto by =
            static_cast<std::ptrdiff_t>(formatted.size()) - static_cast<std::ptrdiff_t>(oldLength);
        moveFoundLines(line->start + 1, by); // the lines after this one
        for (Found& found : found_)
            if (found.line && found.line->start == line->start)
                found.line = lineAt(line->start);
        return;
    }

    std::string entry;
    entry.reserve(key.size() + 1 + formatted.size());
    entry.append(key).append("=").append(formatted);

    // The first block of the section: from its header to the next header of any kind.
    std::optional<std::size_t> insertAt;
    for (std::size_t at = 0; at < text_.size();) {
        const Line line = lineAt(at);
        at = line.end;
        if (!insertAt) {
            if (line.kind == Kind::Header && nameOf(line) == section)
                insertAt = line.end;
            continue;
        }
        if (line.kind == Kind::Header || line.kind == Kind::OpenHeader)
            break;
        if (line.kind == Kind::Key || line.kind == Kind::Other)
            insertAt = line.end;
    }
    if (insertAt) {
        remember(section, key, insertLine(*insertAt, entry));
        return;
    }

    std::string header;
    header.append("[").append(section).append("]");
    const std::optional<Line> last = [&]() -> std::optional<Line> {
        if (text_.empty())
            return std::nullopt;
        std::size_t start = text_.size();
        // The start of the last line: after the last ending that is not the file's very end.
        std::size_t search = text_.size();
        if (text_.back() == '\n' || text_.back() == '\r') {
            search -= text_.ends_with("\r\n") ? 2u : 1u;
        }
        const std::size_t before =
            search == 0 ? std::string::npos : text_.find_last_of("\r\n", search - 1);
        start = before == std::string::npos ? 0 : before + 1;
        return lineAt(start);
    }();
    if (last && last->kind == Kind::Blank && last->end == last->contentEnd) {
        // A last line of only spaces or a BOM, with no line ending: the header joins it, so the
        // file does not start with a blank line. No key was found on a blank line.
        text_ += header;
    } else {
        if (last && last->kind != Kind::Blank)
            insertLine(text_.size(), "");
        insertLine(text_.size(), header);
    }
    remember(section, key, insertLine(text_.size(), entry));
}

void IniDocument::remember(std::string_view section, std::string_view key, std::size_t at) {
    // Adding a key's line or a section at the end changes no other key's first line.
    for (Found& found : found_) {
        if (found.section == section && found.key == key) {
            found.line = lineAt(at);
            return;
        }
    }
    found_.push_back(Found{std::string(section), std::string(key), lineAt(at)});
}

} // namespace state
