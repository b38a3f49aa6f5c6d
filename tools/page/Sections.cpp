#include "tools/page/Sections.hpp"

#include "play/Odds.hpp"

#include <algorithm>

namespace page {
namespace {

std::string cell(const char* tag, const char* className, const std::string& text) {
    return std::string("<") + tag + " class=\"" + className + "\">" + text + "</" + tag + ">";
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Where a licence text of `credit` is, seen from the page.
std::string textAddress(const Credit& credit, Build build, const std::string& text) {
    if (credit.kind == Credit::Kind::Font)
        return (build == Build::Web ? "../licences/fonts/" : "../fonts/licences/") + text;
    // A library's texts are in the licences/ folder beside the asset folder (Windows) or beside
    // the page's folder (the web).
    return (build == Build::Windows ? "../../licences/" : "../licences/") + text;
}

std::string creditItem(const Credit& credit, Build build) {
    std::string item = "<li class=\"credit\"><span class=\"credit-name\">" +
                       escapeHtml(credit.name) + "</span> <span class=\"credit-use\">" +
                       escapeHtml(credit.use) + "</span> <span class=\"credit-licence\">" +
                       escapeHtml(credit.licence);
    if (!credit.texts.empty()) {
        item += " <span class=\"credit-texts\">";
        for (const std::string& text : credit.texts) {
            const std::string name = text.substr(text.find_last_of('/') + 1);
            item += "<a href=\"" + escapeHtml(textAddress(credit, build, text)) + "\">" +
                    escapeHtml(name) + "</a> ";
        }
        item += "</span>";
    }
    item += "</span>";
    if (!credit.notice.empty())
        item += "<span class=\"credit-notice\">" + escapeHtml(credit.notice) + "</span>";
    return item + "</li>\n";
}

const char* buildIntro(Build build) {
    switch (build) {
    case Build::Windows:
        return "<p>The Windows folder carries these libraries inside its program and DLLs, and "
               "these fonts. Every licence text is in the folder: the libraries' in "
               "<code>licences\\</code>, the fonts' in <code>assets\\fonts\\licences\\</code>.</p>";
    case Build::Web:
        return "<p>The browser version carries these libraries and fonts inside it; their licence "
               "texts are served with the game.</p>";
    case Build::Desktop:
        break;
    }
    return "<p>This copy of the game runs on the SDL2, SDL2_image, SDL2_mixer and SDL2_ttf "
           "libraries of your system, which come with their own licences. What it carries itself "
           "are these fonts, each with its licence text in the asset folder's "
           "<code>fonts/licences/</code>.</p>";
}

} // namespace

std::string escapeHtml(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string returnsTable(const std::vector<SpotFigures>& figures) {
    std::string rows;
    for (const SpotFigures& f : figures) {
        rows += "<tr data-spots=\"" + std::to_string(f.spots) + "\">" +
                cell("th", "spots", std::to_string(f.spots)) +
                cell("td", "win", oneIn(f.odds.winChance)) +
                cell("td", "surge-win", oneIn(f.odds.surgeWinChance)) +
                cell("td", "return", percent(f.odds.returnWithoutSurge)) +
                cell("td", "return-surge", percent(f.odds.returnToPlayer)) + "</tr>\n";
    }
    return rows;
}

std::string paytableCards(const std::vector<SpotFigures>& figures) {
    std::string cards;
    for (const SpotFigures& f : figures) {
        const std::string spots = std::to_string(f.spots);
        cards +=
            "<section class=\"spot-card\" data-spots=\"" + spots + "\" aria-label=\"" + spots +
            " spots\">\n<h3><span class=\"spot-count\">" + spots +
            "</span> spots</h3>\n<table class=\"pays\">\n<thead><tr><th scope=\"col\">Hits</th>"
            "<th scope=\"col\">Pays</th><th scope=\"col\">Surge</th>"
            "<th scope=\"col\">Chance</th></tr></thead>\n<tbody>\n";
        for (const WinningRow& row : f.wins) {
            const int surged = play::gamePay(f.spots, row.hits, true);
            cards += "<tr data-hits=\"" + std::to_string(row.hits) + "\">" +
                     cell("th", "hits", std::to_string(row.hits)) +
                     cell("td", "pays", grouped(static_cast<unsigned long long>(row.pays))) +
                     cell("td", "surge", grouped(static_cast<unsigned long long>(surged))) +
                     cell("td", "chance", oneIn(row.chance)) + "</tr>\n";
        }
        cards += "</tbody>\n</table>\n<p class=\"spot-summary\">Any win " +
                 oneIn(f.odds.winChance) + " &middot; returns " + percent(f.odds.returnToPlayer) +
                 "</p>\n</section>\n";
    }
    return cards;
}

std::optional<std::string> licenceSection(const std::vector<Credit>& credits, Build build,
                                          const std::vector<std::string>& shippedFontTexts,
                                          std::string& error) {
    for (const std::string& text : shippedFontTexts) {
        const bool named = std::any_of(credits.begin(), credits.end(), [&](const Credit& c) {
            return c.kind == Credit::Kind::Font && contains(c.texts, text);
        });
        if (!named) {
            error = "the font licence " + text + " is shipped, but no font line names it";
            return std::nullopt;
        }
    }
    std::string libraries;
    std::string fonts;
    for (const Credit& credit : credits) {
        if (!credit.inBuild(build))
            continue;
        if (credit.kind == Credit::Kind::Library) {
            libraries += creditItem(credit, build);
            continue;
        }
        // Listed whether or not its texts came along: a font's credit stays due.
        Credit shipped = credit;
        std::erase_if(shipped.texts, [&](const auto& t) { return !contains(shippedFontTexts, t); });
        fonts += creditItem(shipped, build);
    }
    std::string section = buildIntro(build);
    if (!libraries.empty())
        section += "\n<h3>Libraries</h3>\n<ul class=\"credits\">\n" + libraries + "</ul>";
    section += "\n<h3>Fonts</h3>\n<ul class=\"credits\">\n" + fonts + "</ul>";
    return section;
}

} // namespace page
