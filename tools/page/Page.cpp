#include "tools/page/Page.hpp"

#include "play/Odds.hpp"
#include "play/Paytable.hpp"
#include "tools/page/Figures.hpp"
#include "tools/page/Sections.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

namespace page {
namespace {

const char* buildName(Build build) {
    switch (build) {
    case Build::Windows:
        return "Windows";
    case Build::Web:
        return "the browser";
    case Build::Desktop:
        break;
    }
    return "Linux desktops";
}

std::string base64(std::string_view bytes) {
    constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        unsigned group = 0;
        for (std::size_t i = 0; i < 3; ++i)
            group = group << 8 | (i < count ? static_cast<unsigned char>(bytes[at + i]) : 0u);
        for (std::size_t i = 0; i < 4; ++i)
            out += i <= count ? kDigits[group >> (18 - 6 * i) & 0x3F] : '=';
    }
    return out;
}

// The SVG as an element of the page: no XML declaration, and named for what it shows.
std::string inlineLogo(std::string svg) {
    if (svg.starts_with("<?xml"))
        svg.erase(0, svg.find("?>") + 2);
    const auto open = svg.find("<svg ");
    if (open != std::string::npos)
        svg.insert(open + 5, "class=\"logo\" role=\"img\" aria-label=\"Surge Keno\" ");
    return svg;
}

} // namespace

std::optional<std::string> makePage(const PageInputs& inputs, std::string& error) {
    const std::vector<SpotFigures> figures = paytableFigures();
    const auto licences =
        licenceSection(inputs.credits, inputs.build, inputs.shippedFontTexts, error);
    if (!licences)
        return std::nullopt;
    const std::map<std::string, std::string, std::less<>> values = {
        {"version", escapeHtml(inputs.version)},
        {"build", buildName(inputs.build)},
        {"numbers", std::to_string(play::kBoardNumbers)},
        {"balls", std::to_string(play::kBallsDrawn)},
        {"min-spots", std::to_string(play::kMinSpots)},
        {"max-spots", std::to_string(play::kMaxSpots)},
        {"surge-multiplier", std::to_string(play::kSurgeMultiplier)},
        {"all-draws", grouped(play::allDraws())},
        {"returns", returnsTable(figures)},
        {"paytable", paytableCards(figures)},
        {"licences", *licences},
        {"logo", inlineLogo(inputs.logoSvg)},
        {"icon", "data:image/svg+xml;base64," + base64(inputs.iconSvg)},
    };
    std::set<std::string, std::less<>> unused;
    for (const auto& [name, value] : values)
        unused.insert(name);

    std::string page;
    std::string_view rest = inputs.templateText;
    while (true) {
        const auto open = rest.find("{{");
        page += rest.substr(0, open);
        if (open == std::string_view::npos)
            break;
        const auto close = rest.find("}}", open);
        if (close == std::string_view::npos) {
            error = "the template has a {{ without its }}";
            return std::nullopt;
        }
        const std::string_view name = rest.substr(open + 2, close - open - 2);
        const auto value = values.find(name);
        if (value == values.end()) {
            error = "the template names {{" + std::string(name) + "}}, which is not known";
            return std::nullopt;
        }
        page += value->second;
        unused.erase(value->first);
        rest.remove_prefix(close + 2);
    }
    if (!unused.empty()) {
        error = "the template never shows {{" + *unused.begin() + "}}";
        return std::nullopt;
    }
    return page;
}

} // namespace page
