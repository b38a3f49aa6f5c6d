// The small word tables the assets are described in: one row a line, words apart by blanks.
#pragma once

#include <string_view>
#include <vector>

namespace platform {

struct TableRow {
    int lineNumber = 0; // from 1
    std::vector<std::string_view> words;
};

// The rows of `text`, skipping blank lines and lines whose first word starts with '#'.
// The words view `text`, which must outlive them. Lines may end in CRLF.
std::vector<TableRow> tableRows(std::string_view text);

} // namespace platform
