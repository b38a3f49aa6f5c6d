#include "tools/page/Credits.hpp"

#include <algorithm>

namespace page {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    while (true) {
        const auto end = text.find(separator);
        parts.emplace_back(trimmed(text.substr(0, end)));
        if (end == std::string_view::npos)
            return parts;
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> list;
    for (std::string& word : split(text, ' '))
        if (!word.empty())
            list.push_back(std::move(word));
    return list;
}

} // namespace

std::optional<Build> buildNamed(std::string_view name) {
    if (name == "desktop")
        return Build::Desktop;
    if (name == "windows")
        return Build::Windows;
    if (name == "web")
        return Build::Web;
    return std::nullopt;
}

bool Credit::inBuild(Build build) const {
    return std::find(builds.begin(), builds.end(), build) != builds.end();
}

std::optional<std::vector<Credit>> parseCredits(std::string_view text, std::string& error) {
    std::vector<Credit> credits;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        const auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        };
        const std::vector<std::string> fields = split(line, '|');
        if (std::any_of(fields.begin(), fields.end(), [](const auto& f) { return f.empty(); }))
            return fail("an empty field");
        const std::string& kind = fields[0];
        if (kind == "notice") {
            if (fields.size() != 3)
                return fail("a notice has 3 fields: notice | name | text");
            const auto named = std::find_if(credits.begin(), credits.end(),
                                            [&](const Credit& c) { return c.name == fields[1]; });
            if (named == credits.end())
                return fail("a notice for " + fields[1] + ", which no line above names");
            named->notice = fields[2];
            continue;
        }
        Credit credit;
        if (kind == "font") {
            if (fields.size() != 5)
                return fail("a font has 5 fields: font | name | use | licence | texts");
            credit.kind = Credit::Kind::Font;
            credit.builds = {Build::Desktop, Build::Windows, Build::Web};
            credit.texts = words(fields[4]);
        } else if (kind == "library") {
            if (fields.size() != 6)
                return fail(
                    "a library has 6 fields: library | name | use | licence | builds | texts");
            credit.kind = Credit::Kind::Library;
            for (const std::string& name : words(fields[4])) {
                const auto build = buildNamed(name);
                if (!build || *build == Build::Desktop)
                    return fail("a library's builds are web and windows, not " + name);
                credit.builds.push_back(*build);
            }
            credit.texts = words(fields[5]);
        } else {
            return fail("a line begins with font, library or notice, not " + kind);
        }
        credit.name = fields[1];
        credit.use = fields[2];
        credit.licence = fields[3];
        credits.push_back(std::move(credit));
    }
    return credits;
}

} // namespace page
