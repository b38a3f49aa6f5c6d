// The title's WEB button and the addresses links.txt gives: the game's own page in the asset
// folder by default, an address of links.txt instead, and a game that starts without links.txt.
#include "GameHost.hpp"
#include "app/GameAssets.hpp"
#include "platform/Utf8Path.hpp"
#include "screens/Links.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace game_tests {
namespace {

namespace fs = std::filesystem;

// The path a file: address names (the reverse of screens::fileUrl, for POSIX paths).
std::optional<fs::path> pathOfFileUrl(const std::string& url) {
    const std::string scheme = "file://";
    if (url.rfind(scheme, 0) != 0 || url.size() <= scheme.size() || url[scheme.size()] != '/')
        return std::nullopt;
    std::string path;
    for (std::size_t at = scheme.size(); at < url.size(); ++at) {
        if (url[at] != '%') {
            path += url[at];
            continue;
        }
        if (at + 2 >= url.size())
            return std::nullopt;
        path += static_cast<char>(std::stoi(url.substr(at + 1, 2), nullptr, 16));
        at += 2;
    }
    return platform::pathFromUtf8(path);
}

// The build's asset folder, but with links.txt holding `links` (none at all when empty) and,
// with `withPage` false, no page.
app::AssetReader readerWith(std::optional<std::string> links, bool withPage = true) {
    const app::AssetReader files = app::fileAssetReader();
    const auto isLinks = [](const std::string& path) { return path.ends_with("/links.txt"); };
    const auto isPage = [](const std::string& path) {
        return path.ends_with("/" + std::string(app::kPagePath));
    };
    return app::AssetReader{
        [=](const std::string& path) -> std::optional<std::string> {
            if (isLinks(path))
                return links;
            if (isPage(path) && !withPage)
                return std::nullopt;
            return files.read(path);
        },
        [=](const std::string& path) {
            if (isLinks(path))
                return links.has_value();
            if (isPage(path) && !withPage)
                return false;
            return files.exists(path);
        },
    };
}

app::LoadedAssets assetsWith(const app::AssetReader& reader) {
    std::string problem;
    auto assets = app::loadAssets(SURGE_KENO_ASSET_DIR, reader, problem);
    EXPECT_TRUE(assets) << problem;
    return assets ? std::move(*assets) : app::LoadedAssets{};
}

// The addresses the shell was asked to open by one press on WEB on the title.
std::vector<std::string> pressWeb(GameHost& game) {
    game.start();
    game.step();
    game.press("Website");
    EXPECT_EQ(game.screen(), "GameStart");
    return game.shell().openedUrls();
}

TEST(FileUrl, AbsolutePathsBecomePercentEncodedFileAddresses) {
    const struct {
        const char* path;
        const char* url;
    } cases[] = {
        {"/usr/share/surge-keno/assets/page/index.html",
         "file:///usr/share/surge-keno/assets/page/index.html"},
        {"/home/zo\xC3\xAB/Spiel st\xC3\xA4nde/index.html",
         "file:///home/zo%C3%AB/Spiel%20st%C3%A4nde/index.html"},
        {"/games/#1?100%/a+b&c;d'e(f)", "file:///games/%231%3F100%25/a%2Bb%26c%3Bd%27e%28f%29"},
        {"/odd\\name", "file:///odd%5Cname"},
        {"C:\\Games\\Surge Keno\\assets\\page\\index.html",
         "file:///C:/Games/Surge%20Keno/assets/page/index.html"},
        {"Z:/work/Zo\xC3\xAB's #1/index.html", "file:///Z:/work/Zo\xC3\xAB%27s%20%231/index.html"},
        {"\\\\server\\games\\Surge Keno\\index.html",
         "file://server/games/Surge%20Keno/index.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(screens::fileUrl(c.path), c.url);
    }
}

TEST(WebButton, OpensTheGamesOwnPageInTheAssetFolderAsAFileAddress) {
    GameHost game;
    const auto opened = pressWeb(game);
    ASSERT_EQ(opened.size(), 1u);
    const auto page = pathOfFileUrl(opened[0]);
    ASSERT_TRUE(page) << opened[0];
    EXPECT_TRUE(page->is_absolute()) << opened[0];
    EXPECT_TRUE(fs::is_regular_file(*page)) << opened[0];
    EXPECT_TRUE(fs::equivalent(*page, fs::path(SURGE_KENO_ASSET_DIR) / app::kPagePath));
}

TEST(WebButton, AnAddressInLinksTxtOverridesThePageAndAMissingOneFallsBackToIt) {
    const std::string page = GameHost::buildAssets().links.website;
    ASSERT_TRUE(page.starts_with("file:///")) << page;
    const struct {
        const char* what;
        std::optional<std::string> links;
        bool withPage;
        std::vector<std::string> opened;
    } cases[] = {
        {"a website line",
         "# ours\nwebsite = https://surgekeno.test/play?from=title\n",
         true,
         {"https://surgekeno.test/play?from=title"}},
        {"an empty website line",
         "website=\nstore.android=https://store.test/keno\n",
         true,
         {page}},
        {"only store lines", "store.ios=https://store.test/keno\n", true, {page}},
        {"no links.txt", std::nullopt, true, {page}},
        {"no links.txt and no page", std::nullopt, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameHost game(Seed{}, assetsWith(readerWith(c.links, c.withPage)));
        EXPECT_EQ(pressWeb(game), c.opened);
    }
}

TEST(WebButton, WithoutLinksTxtTheGameStartsAndTheRatingPromptsYesOpensNothing) {
    GameHost game(Seed{}, assetsWith(readerWith(std::nullopt)));
    {
        std::ofstream save(fs::path(game.saveFolder()) / "savedata.ini");
        save << "[prefs]\nfirstlaunch=4\n"; // this start brings the rating prompt
    }
    game.shell().setPlatformKind(platform::PlatformKind::Android);
    game.start();
    ASSERT_TRUE(game.stepUntil([&] { return game.exists("YesButton"); }, 120));
    game.press("YesButton");
    game.step();
    EXPECT_TRUE(game.shell().openedUrls().empty());
    EXPECT_EQ(game.screen(), "GameStart");
    EXPECT_TRUE(game.exists("Website"));
}

} // namespace
} // namespace game_tests
