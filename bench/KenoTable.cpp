#include "bench/KenoTable.hpp"

#include "engine/Runtime.hpp"
#include "play/Round.hpp"
#include "presentation/WinShow.hpp"
#include "state/GameState.hpp"
#include "state/ScreenNames.hpp"

#include <stdexcept>
#include <string>

namespace bench {
namespace {

constexpr double kBalance = 10000;  // dollars: thousands of games at the bet below
constexpr double kTopUpBelow = 100; // dollars
constexpr int kBetCredits = 5;
constexpr int kMarks[] = {3, 12, 21, 30, 39, 44, 53, 62, 71, 80};
constexpr int kMostFramesPerGame = 5000;

} // namespace

KenoTable::KenoTable(const app::PlatformParts& parts, Press press)
    : ownGame_(std::make_unique<app::Game>(parts)), game_(*ownGame_), press_(std::move(press)) {}

KenoTable::KenoTable(app::Game& game, Press press) : game_(game), press_(std::move(press)) {}

void KenoTable::pressKind(std::string_view kind) {
    // A press while a win counts up only finishes the count, so the player lets it run out.
    for (int frames = 0; frames < kMostFramesPerGame; ++frames) {
        const presentation::WinShow* show = game_.round().winShow();
        if (show == nullptr || !show->counting())
            break;
        step();
    }
    const engine::Entity* entity = game_.runtime().find(kind);
    const auto box = entity != nullptr ? entity->box() : std::nullopt;
    if (!box)
        throw std::runtime_error("nothing to press: " + std::string(kind) + " on " +
                                 game_.runtime().screenName());
    press_((box->left + box->right) / 2, (box->top + box->bottom) / 2);
    step();
}

void KenoTable::seatPlayer() {
    game_.start(state::kTitleScreen);
    state::GameState& s = game_.state();
    s.credit = kBalance;
    s.speedpick = 3;
    game_.runtime().gotoScreen("ClassicRoom");
    step(); // the change takes effect at the end of this frame
    step();
    for (int i = 0; i < kBetCredits; ++i)
        pressKind("BetOne");
    for (const int number : kMarks)
        pressKind("Normal" + std::to_string(number));
    if (s.bet != kBetCredits || s.numberspicked != static_cast<double>(std::size(kMarks)))
        throw std::runtime_error("the bet or the marks did not take");
}

void KenoTable::startGame() {
    state::GameState& s = game_.state();
    if (s.credit < kTopUpBelow)
        s.credit = kBalance;
    pressKind("StartRoll");
    if (s.ispicking != 1)
        throw std::runtime_error("START did not start a game");
}

bool KenoTable::drawing() { return game_.state().ispicking == 1; }

int KenoTable::ballsDrawn() { return static_cast<int>(game_.state().marked); }

bool KenoTable::inMiddleOfDraw() {
    const int ball = ballsDrawn();
    return drawing() && ball >= kFirstMiddleBall && ball <= kLastMiddleBall;
}

int KenoTable::finishGame() {
    const state::GameState& s = game_.state();
    for (int frames = 0; frames < kMostFramesPerGame; ++frames) {
        if (s.ispicking == 0 && s.gameover == 1)
            return frames;
        step();
    }
    throw std::runtime_error("a game was never evaluated");
}

void KenoTable::reachMiddleOfDraw() {
    for (int frames = 0; frames < kMostFramesPerGame; ++frames) {
        if (inMiddleOfDraw())
            return;
        if (drawing())
            step();
        else
            startGame();
    }
    throw std::runtime_error("the draw never reached its middle");
}

} // namespace bench
