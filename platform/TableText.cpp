#include "platform/TableText.hpp"

namespace platform {
namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && blank(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !blank(line[i]))
            ++i;
        if (i > start)
            out.push_back(line.substr(start, i - start));
    }
    return out;
}

} // namespace

std::vector<TableRow> tableRows(std::string_view text) {
    std::vector<TableRow> rows;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        std::vector<std::string_view> parts = words(line);
        if (!parts.empty() && parts.front().front() != '#')
            rows.push_back({lineNumber, std::move(parts)});
    }
    return rows;
}

} // namespace platform
