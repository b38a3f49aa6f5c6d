/*
 * Runs the whole game on headless canvas, audio, input and shell, so that a test can press, step
 * and read back what was drawn or logged. Input goes in through the headless input and takes
 * effect as the runtime steps; the drawing queries then read the canvas's last frame, so they show
 * nothing newer than the last step. Each constructor ends by building the game on the host's
 * members, and a start has to come before any play.
 */
#include "GameHost.hpp"

#include "presentation/WinShow.hpp"
#include "state/SaveSeal.hpp"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace game_tests {

const app::LoadedAssets& GameHost::buildAssets() {
    // Loaded on the first call and then shared. If loading fails, only the test that asked first
    // records the reason; later callers get the same empty set without a message.
    static const app::LoadedAssets assets = [] {
        std::string problem;
        auto loaded = app::loadAssets(SURGE_KENO_ASSET_DIR, app::fileAssetReader(), problem);
        if (!loaded) {
            ADD_FAILURE() << problem;
            return app::LoadedAssets{};
        }
        return std::move(*loaded);
    }();
    return assets;
}

// The folder is made before its path is read, which relies on ownFolder_ being declared ahead of
// saveFolder_. The constructors that are given a folder leave ownFolder_ null, so the host does
// not remove that folder.
GameHost::GameHost(Seed seed)
    : assets_(buildAssets()), ownFolder_(std::make_unique<testing_support::TempFolder>()),
      saveFolder_(ownFolder_->string()) {
    makeGame(seed, files_);
}

GameHost::GameHost(Seed seed, app::LoadedAssets assets)
    : assets_(std::move(assets)), ownFolder_(std::make_unique<testing_support::TempFolder>()),
      saveFolder_(ownFolder_->string()) {
    makeGame(seed, files_);
}

GameHost::GameHost(Seed seed, std::string saveFolder)
    : assets_(buildAssets()), saveFolder_(std::move(saveFolder)) {
    makeGame(seed, files_);
}

GameHost::GameHost(Seed seed, std::string saveFolder, platform::FileIo& files)
    : assets_(buildAssets()), saveFolder_(std::move(saveFolder)) {
    makeGame(seed, files);
}

// The log callback captures this host, so the host must stay where it is while the game lives.
// game_ is declared last and is therefore destroyed before the parts it uses.
void GameHost::makeGame(Seed seed, platform::FileIo& files) {
    game_ = std::make_unique<app::Game>(app::PlatformParts{
        canvas_, audio_, input_, shell_, files, assets_.sprites, saveFolder_, seed.value,
        assets_.links, [this](std::string_view line) { log_.emplace_back(line); }});
}

void GameHost::start() { game_->start("GameStart"); }

void GameHost::startOnGameScreen(double credit) {
    start();
    state().credit = credit;
    enterGameScreen();
}

void GameHost::enterGameScreen() {
    runtime().gotoScreen("ClassicRoom");
    step(2); // the change takes effect at the end of the first frame; the second draws it
}

void GameHost::pressSpot(int number) { press("Normal" + std::to_string(number)); }

bool GameHost::finishGame(int maxFrames) {
    // True at once, with no frame stepped, if the phase is already Result.
    return stepUntil([this] { return phase() == play::Phase::Result; }, maxFrames);
}

void GameHost::waitOutWinCount() {
    stepUntil(
        [this] {
            // Asked for again on every frame, since the show can be gone after a step; none at all
            // counts as finished.
            const presentation::WinShow* show = round().winShow();
            return show == nullptr || !show->counting();
        },
        1000);
}

void GameHost::press(std::string_view kind) {
    waitOutWinCount();
    // Looked up only after the wait, whose frames may change what is on the screen. A failed
    // ASSERT leaves just this function: the test runs on without the press or its frame.
    const engine::Entity* entity = find(kind);
    ASSERT_NE(entity, nullptr) << "no " << kind << " on " << screen();
    const auto box = entity->box();
    ASSERT_TRUE(box) << kind << " has no sprite to press";
    pressAt((box->left + box->right) / 2, (box->top + box->bottom) / 2);
    step();
}

void GameHost::hold(std::string_view kind) {
    const engine::Entity* entity = find(kind);
    ASSERT_NE(entity, nullptr) << "no " << kind << " on " << screen();
    const auto box = entity->box();
    ASSERT_TRUE(box) << kind << " has no sprite to press";
    input_.holdAt((box->left + box->right) / 2, (box->top + box->bottom) / 2);
    step();
}

// Steps no frame, unlike the other presses: the caller steps to let the game see it.
void GameHost::pressAt(double x, double y) { input_.pressAt(x, y); }

void GameHost::holdAt(double x, double y) {
    input_.holdAt(x, y);
    step();
}

void GameHost::dragTo(double x, double y) {
    input_.dragTo(x, y);
    step();
}

void GameHost::pressBack() {
    input_.pressBack();
    step();
}

void GameHost::pressKey(platform::Key key) {
    input_.pressKey(key);
    step();
}

void GameHost::dismissMessage() {
    ASSERT_TRUE(runtime().messageShowing());
    const engine::Box ok = runtime().messageOkBox();
    pressAt((ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2);
    step();
}

void GameHost::step(int frames) {
    // Once the game has ended the remaining frames are skipped, so a large count is harmless.
    for (int i = 0; i < frames && !ended(); ++i)
        game_->runtime().step();
}

bool GameHost::stepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        // Tested before each step and once more after the last, so with maxFrames 1 a condition
        // met by that single frame still returns true.
        if (done())
            return true;
        step();
    }
    return done();
}

std::vector<std::string> GameHost::textsDrawn() const {
    std::vector<std::string> texts;
    for (const auto& call : canvas_.lastFrame())
        if (call.type == platform::DrawCall::Type::Text)
            texts.push_back(call.name);
    return texts;
}

bool GameHost::drewText(std::string_view text) const {
    const auto texts = textsDrawn();
    // The whole text must match, whereas logged() accepts a part of a line.
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

bool GameHost::drewSprite(std::string_view sprite) const {
    return std::any_of(canvas_.lastFrame().begin(), canvas_.lastFrame().end(), [&](const auto& c) {
        return c.type == platform::DrawCall::Type::Sprite && c.name == sprite;
    });
}

bool GameHost::logged(std::string_view text) const {
    return std::any_of(log_.begin(), log_.end(),
                       [&](const std::string& line) { return line.find(text) != line.npos; });
}

std::string GameHost::rawSaveFileText() const {
    // Binary keeps every byte as stored; a file that cannot be opened reads as an empty string.
    std::ifstream in(saveFolder_ + "/savedata.ini", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string GameHost::saveFileText() const { return state::inspect(rawSaveFileText()).record; }

} // namespace game_tests
