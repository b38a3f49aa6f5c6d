// The game's own page as the build wrote it into the asset folder: every pay, chance and return
// it shows is the one the game's paytable and odds module give, it names the build's version,
// every link of it reaches a file of the asset folder, and it loads nothing from elsewhere.
#include "play/Odds.hpp"
#include "play/Paytable.hpp"
#include "tools/page/Page.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = SURGE_TEST_ASSET_DIR;
const fs::path kPage = kAssets / "page" / "index.html";

std::string readText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::smatch> matches(const std::string& text, const std::string& pattern) {
    const std::regex expression(pattern);
    std::vector<std::smatch> all;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), expression);
         it != std::sregex_iterator(); ++it)
        all.push_back(*it);
    return all;
}

// Each stretch of `text` from an `open` to the next `close`.
std::vector<std::string> blocks(const std::string& text, const std::string& open,
                                const std::string& close) {
    std::vector<std::string> all;
    for (auto at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        const auto end = text.find(close, at);
        if (end == std::string::npos)
            break;
        all.push_back(text.substr(at, end - at));
    }
    return all;
}

std::string withoutCommas(std::string text) {
    std::erase(text, ',');
    return text;
}

// "1 in 4.7" read back and held to the exact chance: the figure is the exact 1 / chance, rounded
// to the digits shown (one decimal below 100, whole from there).
void expectOneIn(const std::string& shown, long double chance) {
    SCOPED_TRACE(shown);
    const std::smatch parts = [&] {
        std::smatch m;
        EXPECT_TRUE(std::regex_match(shown, m, std::regex("1 in ([0-9,]+(\\.[0-9])?)")));
        return m;
    }();
    if (parts.empty())
        return;
    const long double exact = 1.0L / chance;
    const long double figure = std::stold(withoutCommas(parts[1].str()));
    const bool decimal = parts[2].matched;
    EXPECT_EQ(decimal, exact < 99.95L) << "exact 1 in " << static_cast<double>(exact);
    EXPECT_LE(std::fabs(figure - exact), decimal ? 0.05L : 0.5L)
        << "exact 1 in " << static_cast<double>(exact);
}

void expectPercent(const std::string& shown, long double share) {
    SCOPED_TRACE(shown);
    ASSERT_TRUE(std::regex_match(shown, std::regex("[0-9]+\\.[0-9]{2}%")));
    EXPECT_LE(std::fabs(std::stold(shown) - 100 * share), 0.005L)
        << "exact " << static_cast<double>(100 * share) << "%";
}

TEST(GamePage, EveryWinningRowShowsThePaytablesPayTheSurgePayAndTheExactChance) {
    const std::string page = readText(kPage);
    ASSERT_FALSE(page.empty()) << kPage;
    std::set<int> spotsShown;
    for (const std::string& card : blocks(page, "<section class=\"spot-card\"", "</section>")) {
        std::smatch opening;
        ASSERT_TRUE(std::regex_search(card, opening, std::regex(R"re(data-spots="(\d+)")re")));
        const int spots = std::stoi(opening[1].str());
        SCOPED_TRACE(std::to_string(spots) + " spots");
        EXPECT_TRUE(spotsShown.insert(spots).second) << "shown twice";
        std::vector<int> hitsShown;
        for (const std::smatch& row :
             matches(card, R"re(<tr data-hits="(\d+)"><th class="hits">(\d+)</th>)re"
                           R"re(<td class="pays">([\d,]+)</td><td class="surge">([\d,]+)</td>)re"
                           R"re(<td class="chance">([^<]+)</td></tr>)re")) {
            const int hits = std::stoi(row[1].str());
            SCOPED_TRACE(std::to_string(hits) + " hits");
            hitsShown.push_back(hits);
            EXPECT_EQ(std::stoi(row[2].str()), hits);
            EXPECT_EQ(std::stoi(withoutCommas(row[3].str())), play::pay(spots, hits));
            EXPECT_EQ(std::stoi(withoutCommas(row[4].str())), play::gamePay(spots, hits, true));
            expectOneIn(row[5].str(), play::hitChance(spots, hits));
        }
        std::vector<int> winning;
        for (int hits = 0; hits <= spots; ++hits)
            if (play::wins(spots, hits))
                winning.push_back(hits);
        EXPECT_EQ(hitsShown, winning);
    }
    std::set<int> allSpots;
    for (int spots = play::kMinSpots; spots <= play::kMaxSpots; ++spots)
        allSpots.insert(spots);
    EXPECT_EQ(spotsShown, allSpots);
}

TEST(GamePage, EverySpotCountShowsItsChancesOfWinningAndItsReturnWithAndWithoutTheSurge) {
    const std::string page = readText(kPage);
    std::set<int> spotsShown;
    for (const std::smatch& row : matches(
             page,
             R"re(<tr data-spots="(\d+)"><th class="spots">(\d+)</th>)re"
             R"re(<td class="win">([^<]+)</td><td class="surge-win">([^<]+)</td>)re"
             R"re(<td class="return">([^<]+)</td><td class="return-surge">([^<]+)</td></tr>)re")) {
        const int spots = std::stoi(row[1].str());
        SCOPED_TRACE(std::to_string(spots) + " spots");
        spotsShown.insert(spots);
        EXPECT_EQ(std::stoi(row[2].str()), spots);
        const play::SpotOdds odds = play::spotOdds(spots);
        expectOneIn(row[3].str(), odds.winChance);
        expectOneIn(row[4].str(), odds.surgeWinChance);
        expectPercent(row[5].str(), odds.returnWithoutSurge);
        expectPercent(row[6].str(), odds.returnToPlayer);
    }
    EXPECT_EQ(spotsShown.size(), static_cast<std::size_t>(play::kMaxSpots - play::kMinSpots + 1));
}

TEST(GamePage, NamesTheVersionAndLinksEveryFontLicenceOfTheAssetFolder) {
    const std::string page = readText(kPage);
    EXPECT_NE(page.find("<title>Surge Keno " SURGE_TEST_VERSION "</title>"), std::string::npos);
    EXPECT_NE(page.find("Version " SURGE_TEST_VERSION ", for Linux desktops"), std::string::npos);

    std::set<fs::path> linked;
    for (const std::smatch& link : matches(page, R"re((href|src)="([^"]*)")re")) {
        const std::string address = link[2].str();
        SCOPED_TRACE(address);
        if (address.starts_with("#") || address.starts_with("data:image/svg+xml;base64,"))
            continue;
        EXPECT_EQ(address.find(':'), std::string::npos) << "only addresses inside the folder";
        const fs::path file = (kPage.parent_path() / address).lexically_normal();
        EXPECT_TRUE(fs::is_regular_file(file));
        linked.insert(file);
    }
    for (const auto& entry : fs::directory_iterator(kAssets / "fonts" / "licences")) {
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_TRUE(linked.count(entry.path().lexically_normal()));
    }
    // The logo's own gradients are the only url()s.
    EXPECT_FALSE(std::regex_search(page, std::regex(R"(url\((?!#))"))) << "nothing is loaded";
    EXPECT_EQ(page.find("@import"), std::string::npos);
}

// The page generator refuses a template and a credit list that drifted apart from it.
TEST(GamePage, TheGeneratorRefusesMarkersItDoesNotKnowOrLeavesOutAndUnlistedFonts) {
    std::string full;
    for (const char* marker :
         {"version", "build", "numbers", "balls", "min-spots", "max-spots", "surge-multiplier",
          "all-draws", "returns", "paytable", "licences", "logo", "icon"})
        full += std::string("{{") + marker + "}}\n";
    const page::Credit inter{page::Credit::Kind::Font, "Inter",           "text", "OFL",
                             {page::Build::Desktop},   {"Inter.otf.txt"}, {}};
    const struct {
        const char* what;
        std::string templateText;
        std::vector<std::string> shippedFonts;
        std::string error; // empty: the page is made
    } cases[] = {
        {"every marker", full, {"Inter.otf.txt"}, ""},
        {"an unknown marker", full + "{{jackpot}}", {"Inter.otf.txt"}, "{{jackpot}}"},
        {"a marker left out", full.substr(full.find('\n') + 1), {"Inter.otf.txt"}, "{{version}}"},
        {"an unclosed marker", full + "{{logo", {"Inter.otf.txt"}, "{{"},
        {"a font no line names", full, {"Inter.otf.txt", "Other.ttf.txt"}, "Other.ttf.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const auto made = page::makePage({c.templateText,
                                          "9.9.9",
                                          page::Build::Desktop,
                                          {inter},
                                          c.shippedFonts,
                                          "<svg x>",
                                          "i"},
                                         error);
        EXPECT_EQ(made.has_value(), c.error.empty()) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

} // namespace
