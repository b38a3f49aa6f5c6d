// How a save file the game wrote whole is told from one that was damaged.
//
// Every commit writes the record between two lines of the game's own: a first line that names
// the file, and a last line that seals everything before it with its CRC-32. A file that opens
// with the first line but does not end with a seal was cut short. A seal that does not match is
// a file changed outside the game: a hand edit is read as it stands, as long as the file is
// still clean text. A file without the first line was written by an older version or by hand and
// is read as before, on the same condition. Clean text is UTF-8 without control characters, each
// line blank, a comment, a section header or a key with a value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace state {

enum class FileCondition {
    Whole,    // sealed by the game, every byte as it wrote them
    Edited,   // sealed, changed outside the game since, still clean text
    Unsealed, // never sealed (an older version's file, or one made by hand), clean text
    CutShort, // opens as the game's file, but its seal is gone
    NotText,  // holds what no save file holds: bytes that are not clean text
};

struct Inspection {
    FileCondition condition = FileCondition::Unsealed;
    // The record: the file without the game's first and last lines (a byte order mark before
    // the first line is kept).
    std::string record;
    // For NotText, where and what, such as "line 3 holds a NUL byte".
    std::string problem;
};

// Whether a file in this condition is read as the player's record.
inline bool readsAsRecord(FileCondition condition) {
    return condition == FileCondition::Whole || condition == FileCondition::Edited ||
           condition == FileCondition::Unsealed;
}

Inspection inspect(std::string_view bytes);

// The file a commit writes for `record`: the game's first line, the record (ending its last
// line if it has no ending) and the seal, each in the record's own line ending.
std::string sealed(std::string_view record);

// CRC-32 (the polynomial of zlib and PNG) of `bytes`.
std::uint32_t crc32(std::string_view bytes);

// The game's first line, without its ending.
inline constexpr std::string_view kSaveFileHeading =
    "; Surge Keno record. Edit a value if you like: the game checks this file at every start.";

} // namespace state
