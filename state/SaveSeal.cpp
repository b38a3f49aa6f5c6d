#include "state/SaveSeal.hpp"

#include <array>
#include <cstdio>

namespace state {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kSealPrefix = "; sealed ";
constexpr std::size_t kSealDigits = 8;

constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = makeCrcTable();

// The line ending that follows `at` in `text` ("\r\n", "\n", "\r"), empty when none does.
std::string_view endingAt(std::string_view text, std::size_t at) {
    if (text.substr(at, 2) == "\r\n")
        return text.substr(at, 2);
    if (at < text.size() && (text[at] == '\n' || text[at] == '\r'))
        return text.substr(at, 1);
    return {};
}

// The first line ending of `text`, or LF when it has none.
std::string_view firstEnding(std::string_view text) {
    const std::size_t at = text.find_first_of("\r\n");
    return at == std::string_view::npos ? std::string_view("\n") : endingAt(text, at);
}

std::string sealLine(std::uint32_t crc) {
    std::array<char, 16> digits{};
    std::snprintf(digits.data(), digits.size(), "%08x", static_cast<unsigned>(crc));
    return std::string(kSealPrefix) + digits.data();
}

// The CRC a seal line names, or nothing when `line` is not a seal.
bool readSeal(std::string_view line, std::uint32_t& crc) {
    if (!line.starts_with(kSealPrefix) || line.size() != kSealPrefix.size() + kSealDigits)
        return false;
    crc = 0;
    for (const char c : line.substr(kSealPrefix.size())) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0)
            return false;
        crc = crc << 4 | static_cast<std::uint32_t>(digit);
    }
    return true;
}

// The length of the UTF-8 sequence starting at `at`, or 0 when it is not valid UTF-8.
std::size_t utf8Length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    std::uint32_t least = 0;
    std::uint32_t point = 0;
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, least = 0x80, point = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, least = 0x800, point = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, least = 0x10000, point = lead & 0x07u;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        point = point << 6 | (byte(at + i) & 0x3Fu);
    }
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    return point < least || point > 0x10FFFF || surrogate ? 0 : length;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// What keeps one line from being clean text, or nothing.
const char* lineProblem(std::string_view line) {
    for (std::size_t at = 0; at < line.size();) {
        const auto c = static_cast<unsigned char>(line[at]);
        if (c == 0)
            return "holds a NUL byte";
        if ((c < 0x20 && c != '\t') || c == 0x7F)
            return "holds a control character";
        const std::size_t length = utf8Length(line, at);
        if (length == 0)
            return "is not UTF-8 text";
        at += length;
    }
    const std::string_view content = trimmed(line);
    if (content.empty() || content.front() == ';' || content.front() == '#')
        return nullptr;
    if (content.front() == '[')
        return content.find(']') == std::string_view::npos ? "opens a section it never closes"
                                                           : nullptr;
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos || trimmed(content.substr(0, equals)).empty())
        return "is neither a setting, a section nor a comment";
    return nullptr;
}

// Where `record` is not clean text, or an empty string when it is; its lines are counted from
// `firstLine`, as the file numbers them.
std::string textProblem(std::string_view record, int firstLine) {
    if (record.starts_with(kBom))
        record.remove_prefix(kBom.size());
    int number = firstLine;
    while (!record.empty()) {
        const std::size_t stop = std::min(record.find_first_of("\r\n"), record.size());
        if (const char* problem = lineProblem(record.substr(0, stop)))
            return "line " + std::to_string(number) + " " + problem;
        record.remove_prefix(stop);
        record.remove_prefix(endingAt(record, 0).size());
        ++number;
    }
    return {};
}

} // namespace

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = kCrcTable[(crc ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string sealed(std::string_view record) {
    const bool bom = record.starts_with(kBom);
    if (bom)
        record.remove_prefix(kBom.size());
    const std::string_view ending = firstEnding(record);
    std::string file;
    file.reserve(record.size() + kSaveFileHeading.size() + kSealPrefix.size() + 16);
    if (bom)
        file += kBom;
    file += kSaveFileHeading;
    file += ending;
    file += record;
    if (!record.empty() && record.back() != '\n' && record.back() != '\r')
        file += ending;
    file += sealLine(crc32(file));
    file += ending;
    return file;
}

Inspection inspect(std::string_view bytes) {
    Inspection result;
    std::string_view rest = bytes;
    const bool bom = rest.starts_with(kBom);
    if (bom)
        rest.remove_prefix(kBom.size());

    // The game's first line, whole and ended.
    bool headed = false;
    if (rest.starts_with(kSaveFileHeading)) {
        const std::string_view ending = endingAt(rest, kSaveFileHeading.size());
        if (!ending.empty()) {
            headed = true;
            rest.remove_prefix(kSaveFileHeading.size() + ending.size());
        }
    }

    // The seal: the last line, with or without its ending.
    std::string_view untilLastEnding = rest;
    if (untilLastEnding.ends_with("\r\n"))
        untilLastEnding.remove_suffix(2);
    else if (untilLastEnding.ends_with('\n') || untilLastEnding.ends_with('\r'))
        untilLastEnding.remove_suffix(1);
    const std::size_t lastBreak = untilLastEnding.find_last_of("\r\n");
    const std::size_t lastStart = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
    std::uint32_t crc = 0;
    const bool hasSeal = readSeal(untilLastEnding.substr(lastStart), crc);
    const std::string_view body = hasSeal ? rest.substr(0, lastStart) : rest;

    result.record.reserve(body.size() + (bom ? kBom.size() : 0));
    if (bom)
        result.record = kBom;
    result.record += body;

    const auto covered = static_cast<std::size_t>(body.data() + body.size() - bytes.data());
    if (headed && !hasSeal) {
        result.condition = FileCondition::CutShort;
    } else if (headed && crc32(bytes.substr(0, covered)) == crc) {
        result.condition = FileCondition::Whole;
    } else if (result.problem = textProblem(body, headed ? 2 : 1); !result.problem.empty()) {
        result.condition = FileCondition::NotText;
    } else {
        result.condition = headed || hasSeal ? FileCondition::Edited : FileCondition::Unsealed;
    }
    return result;
}

} // namespace state
