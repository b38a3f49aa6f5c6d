#include "state/Startup.hpp"

#include "platform/Random.hpp"

#include <algorithm>
#include <initializer_list>

namespace state {

namespace {

// A preference the game cannot use (missing, 0, or hand-edited to anything but one of its
// values) becomes 1 and is written back on its own commit.
void settlePreference(GameState& state, SaveFile& save, SaveKey key,
                      std::initializer_list<double> allowed) {
    double& value = valueOf(state, key);
    if (std::find(allowed.begin(), allowed.end(), value) != allowed.end())
        return;
    value = 1;
    save.write(state, {key});
}

} // namespace

StartupOutcome runStartup(GameState& state, SaveFile& save, platform::Random& random,
                          std::uint64_t seed) {
    save.loadAll(state);

    settlePreference(state, save, SaveKey::denom, {1, 5, 10, 25, 50});
    settlePreference(state, save, SaveKey::music, {1, 2});
    settlePreference(state, save, SaveKey::theme, {1, 2});
    settlePreference(state, save, SaveKey::speedpick, {1, 2, 3});

    state.bet = 0;
    state.paid = 0;
    state.hit = 0;
    state.gameover = 0;
    state.tempsound = 0;
    state.marked = 0;
    state.last = 0;

    random.seed(seed);

    StartupOutcome outcome;
    // A negative count was edited by hand; it stands for a player who has not yet opened the
    // statistics screen. The file keeps it until that first visit writes 1.
    if (state.firstlaunch < 0)
        state.firstlaunch = 0;
    if (state.firstlaunch > 0) {
        state.firstlaunch += 1;
        save.write(state, {SaveKey::firstlaunch});
        outcome.ratingPromptDue = state.firstlaunch == 5;
    }
    return outcome;
}

} // namespace state
