#include "SaveTestSupport.hpp"

#include "state/SaveFile.hpp"
#include "state/SaveSeal.hpp"

#include <array>
#include <bit>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace save_tests {

const char* opName(Op op) {
    switch (op) {
    case Op::OpenWrite:
        return "openWrite";
    case Op::Write:
        return "write";
    case Op::Flush:
        return "flush";
    case Op::Close:
        return "close";
    case Op::Rename:
        return "rename";
    case Op::FlushFolder:
        return "flushFolder";
    case Op::Unlink:
        return "unlink";
    case Op::ReadFile:
        return "readFile";
    case Op::Exists:
        return "exists";
    }
    return "?";
}

std::optional<Fault> ScriptedFileIo::due(Op op) {
    ++calls_[op];
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (it->op != op)
            continue;
        if (it->skip > 0) {
            --it->skip;
            continue;
        }
        const Fault fault = *it;
        faults_.erase(it);
        return fault;
    }
    return std::nullopt;
}

int ScriptedFileIo::calls(Op op) const {
    const auto it = calls_.find(op);
    return it == calls_.end() ? 0 : it->second;
}

std::vector<std::string> ScriptedFileIo::commitsTo(const std::string& name) const {
    std::vector<std::string> out;
    for (const auto& [target, content] : renamed_) {
        if (target.size() >= name.size() && target.ends_with(name))
            out.push_back(content);
    }
    return out;
}

std::error_code ScriptedFileIo::openWrite(const std::string& path, platform::FileHandle& file) {
    if (const auto fault = due(Op::OpenWrite))
        return fault->error;
    const std::error_code error = inner_.openWrite(path, file);
    if (!error) {
        openPaths_[file.value] = path;
        written_[path].clear();
    }
    return error;
}

std::error_code ScriptedFileIo::write(platform::FileHandle file, std::span<const char> data,
                                      std::size_t& written) {
    written = 0;
    std::span<const char> passed = data.first(std::min(data.size(), writeLimit_));
    const auto fault = due(Op::Write);
    if (fault && !fault->partial)
        return fault->error;
    if (fault && fault->partial) {
        if (!fault->error)
            return {}; // success with nothing written: a broken implementation
        passed = passed.first(passed.size() / 2);
        if (passed.empty())
            return fault->error;
    }
    const std::error_code error = inner_.write(file, passed, written);
    if (!error)
        written_[openPaths_[file.value]].append(passed.data(), written);
    if (fault) {
        written = 0;
        return fault->error;
    }
    return error;
}

std::error_code ScriptedFileIo::flush(platform::FileHandle file) {
    if (const auto fault = due(Op::Flush))
        return fault->error;
    return inner_.flush(file);
}

std::error_code ScriptedFileIo::close(platform::FileHandle file) {
    // A failed close still releases the handle, so the real one is closed either way.
    const auto fault = due(Op::Close);
    const std::error_code error = inner_.close(file);
    openPaths_.erase(file.value);
    return fault ? fault->error : error;
}

std::error_code ScriptedFileIo::rename(const std::string& from, const std::string& to) {
    if (const auto fault = due(Op::Rename))
        return fault->error;
    const std::error_code error = inner_.rename(from, to);
    if (!error)
        renamed_.emplace_back(to, written_[from]);
    return error;
}

std::error_code ScriptedFileIo::flushFolder(const std::string& folder) {
    if (const auto fault = due(Op::FlushFolder))
        return fault->error;
    return inner_.flushFolder(folder);
}

std::error_code ScriptedFileIo::unlink(const std::string& path) {
    if (const auto fault = due(Op::Unlink))
        return fault->error;
    return inner_.unlink(path);
}

std::error_code ScriptedFileIo::readFile(const std::string& path, std::size_t maxBytes,
                                         std::string& bytes) {
    if (const auto fault = due(Op::ReadFile))
        return fault->error;
    return inner_.readFile(path, maxBytes, bytes);
}

bool ScriptedFileIo::exists(const std::string& path) {
    due(Op::Exists);
    return inner_.exists(path);
}

std::optional<std::string> readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::optional<std::string> readRecord(const std::string& path) {
    std::optional<std::string> text = readText(path);
    if (!text)
        return std::nullopt;
    return state::inspect(*text).record;
}

void writeText(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

namespace {

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::vector<std::string> foreignLines(const std::string& text) {
    std::set<std::pair<std::string, std::string>> ours;
    for (int i = 0; i < state::kSaveKeyCount; ++i) {
        const auto key = static_cast<state::SaveKey>(i);
        ours.emplace(state::sectionOf(key), state::nameOf(key));
    }
    std::set<std::pair<std::string, std::string>> seen;
    std::vector<std::string> out;
    std::optional<std::string> section;
    std::size_t at = 0;
    bool first = true;
    while (at < text.size()) {
        std::size_t end = text.find_first_of("\r\n", at);
        std::size_t next = text.size();
        if (end == std::string::npos) {
            end = text.size();
        } else {
            next = end +
                   ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
        }
        std::string_view content(text.data() + at, end - at);
        const std::string whole = text.substr(at, next - at);
        at = next;
        if (first && content.starts_with("\xEF\xBB\xBF"))
            content.remove_prefix(3);
        first = false;

        const std::string_view line = trimmed(content);
        bool owned = false;
        if (line.find('\0') == std::string_view::npos && !line.empty() && line[0] != ';' &&
            line[0] != '#') {
            if (line[0] == '[') {
                const std::size_t close = line.find(']');
                section = close == std::string_view::npos
                              ? std::nullopt
                              : std::optional<std::string>(trimmed(line.substr(1, close - 1)));
            } else if (const std::size_t equals = content.find('=');
                       equals != std::string_view::npos && section) {
                const std::pair<std::string, std::string> id{
                    *section, std::string(trimmed(content.substr(0, equals)))};
                owned = ours.contains(id) && seen.insert(id).second;
            }
        }
        if (!owned)
            out.push_back(whole);
    }
    // The game's own first line and its seal, the last line, are not foreign either. A byte
    // order mark before the game's line stays at the start of what follows.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (!out.empty()) {
        std::string_view opening = out.front();
        const bool bom = opening.starts_with(kBom);
        if (bom)
            opening.remove_prefix(kBom.size());
        if (opening.starts_with(state::kSaveFileHeading)) {
            out.erase(out.begin());
            if (bom && !out.empty())
                out.front().insert(0, kBom);
        }
    }
    if (!out.empty() && out.back().starts_with("; sealed "))
        out.pop_back();
    return out;
}

bool sameSavedValues(const state::GameState& a, const state::GameState& b) {
    for (int i = 0; i < state::kSaveKeyCount; ++i) {
        const auto key = static_cast<state::SaveKey>(i);
        if (std::bit_cast<std::uint64_t>(state::valueOf(a, key)) !=
            std::bit_cast<std::uint64_t>(state::valueOf(b, key)))
            return false;
    }
    return true;
}

std::string savedDifferences(const state::GameState& actual, const state::GameState& expected) {
    std::ostringstream out;
    out.precision(17);
    for (int i = 0; i < state::kSaveKeyCount; ++i) {
        const auto key = static_cast<state::SaveKey>(i);
        const double have = state::valueOf(actual, key);
        const double want = state::valueOf(expected, key);
        if (std::bit_cast<std::uint64_t>(have) != std::bit_cast<std::uint64_t>(want))
            out << state::nameOf(key) << ": " << have << " instead of " << want << "; ";
    }
    return out.str();
}

} // namespace save_tests
