// surge-keno-page: writes the game's own page, with the paytable's odds worked out by the game's
// odds module and the licences of the build it is made for.
#include "tools/page/Page.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "usage: surge-keno-page <template> <credits> <logo.svg> <icon.svg> <version> "
    "<desktop|windows|web> <output .html> [shipped font licence file]...\n";

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int fail(const std::string& message) {
    std::fprintf(stderr, "surge-keno-page: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 8) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string creditsPath = argv[2];
    const std::string outputPath = argv[7];
    page::PageInputs inputs;
    for (const auto& [path, text] : {std::pair{argv[1], &inputs.templateText},
                                     {argv[3], &inputs.logoSvg},
                                     {argv[4], &inputs.iconSvg}}) {
        auto read = readFile(path);
        if (!read)
            return fail(std::string(path) + ": cannot be read");
        *text = std::move(*read);
    }
    inputs.version = argv[5];
    const auto build = page::buildNamed(argv[6]);
    if (!build) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    inputs.build = *build;
    for (int i = 8; i < argc; ++i)
        inputs.shippedFontTexts.emplace_back(argv[i]);

    const auto creditsText = readFile(creditsPath);
    if (!creditsText)
        return fail(creditsPath + ": cannot be read");
    std::string error;
    auto credits = page::parseCredits(*creditsText, error);
    if (!credits)
        return fail(creditsPath + ": " + error);
    inputs.credits = std::move(*credits);

    const auto html = page::makePage(inputs, error);
    if (!html)
        return fail(error);
    // Written beside, then renamed: an interrupted build leaves no half page behind.
    const std::string partial = outputPath + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << *html;
        if (!out.flush())
            return fail(partial + ": cannot be written");
    }
    std::error_code renameError;
    std::filesystem::rename(partial, outputPath, renameError);
    if (renameError)
        return fail(outputPath + ": " + renameError.message());
    return 0;
}
