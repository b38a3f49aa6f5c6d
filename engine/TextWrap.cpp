#include "engine/TextWrap.hpp"

namespace engine {
namespace {

std::size_t codePoints(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text)
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80)
            ++count;
    return count;
}

// Greedy breaking at spaces; returns the number of lines made.
std::size_t breakLine(std::string_view line, std::size_t maxCharacters, std::string& out) {
    std::size_t lines = 1;
    std::size_t lineLength = 0;
    std::size_t start = 0;
    while (start <= line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos)
            end = line.size();
        const std::string_view word = line.substr(start, end - start);
        const std::size_t length = codePoints(word);
        if (lineLength > 0 && lineLength + 1 + length > maxCharacters) {
            out += '#';
            lineLength = 0;
            ++lines;
        } else if (lineLength > 0) {
            out += ' ';
            ++lineLength;
        }
        out += word;
        lineLength += length;
        start = end + 1;
    }
    return lines;
}

// The fewest lines the width allows, made as even as they can be: the narrowest width that
// still needs no more lines than the full width does, so no short last word hangs alone.
void wrapOneLine(std::string_view line, std::size_t maxCharacters, std::string& out) {
    std::string trial;
    const std::size_t lines = breakLine(line, maxCharacters, trial);
    std::size_t width = maxCharacters;
    while (width > 1 && lines > 1) {
        trial.clear();
        if (breakLine(line, width - 1, trial) > lines)
            break;
        --width;
    }
    breakLine(line, width, out);
}

} // namespace

std::string wrapLines(std::string_view text, std::size_t maxCharacters) {
    std::string out;
    out.reserve(text.size() + 8);
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('#', start);
        wrapOneLine(text.substr(start, end == std::string_view::npos ? end : end - start),
                    maxCharacters, out);
        if (end == std::string_view::npos)
            return out;
        out += '#';
        start = end + 1;
    }
}

} // namespace engine
