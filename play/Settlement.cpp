/*
 * Turns a finished draw into a payout and statistics, working directly on the shared GameState.
 * settleGame must run first, as it reads the marks and hits; releaseGame then clears the draw and
 * opens the state for the next game. The stake was taken from the credit at the start, so settling
 * adds only the payout there, while the net totals subtract the stake.
 */
#include "play/Settlement.hpp"

#include "play/Money.hpp"
#include "play/Paytable.hpp"
#include "state/GameState.hpp"

namespace play {

using state::SaveKey;

Settlement settleGame(state::GameState& s) {
    Settlement result;
    const int spots = static_cast<int>(s.numberspicked);
    // The spot count is stored as a double, so the last test turns away fractions: 4.5 is cut to 4
    // and no longer matches. A refused game returns before anything in the state has changed.
    if (spots < kMinSpots || spots > kMaxSpots || s.numberspicked != spots)
        return result;
    result.evaluated = true;
    const int hits = static_cast<int>(s.hit);
    const double stake = wholeCents(s.bet * s.denom2);
    result.lastBallHit =
        s.last >= 1 && s.last <= 80 &&
        s.n[static_cast<std::size_t>(s.last)] == static_cast<double>(state::SpotState::Hit);

    if (wins(spots, hits)) {
        result.won = true;
        // A row with a jackpot count of 0 has no jackpot; without the first test, each win on it
        // would pass as one.
        result.jackpot = jackpotHits(spots) > 0 && hits >= jackpotHits(spots);
        s.egg1 = result.lastBallHit ? 4 : 1;
        // `paid` is in credits and the payout in dollars. A bet of 2 on a row paying 5, with the
        // last ball hit, gives 2 * 5 * 4 = 40 credits, or 10.00 at 0.25.
        s.paid = s.bet * pay(spots, hits) * s.egg1;
        const double payout = wholeCents(s.paid * s.denom2);
        s.credit = wholeCents(s.credit + payout);
        s.wins += 1;
        if (spots == 10) {
            s.ball10Hits(hits) += 1;
            s.ball10games += 1;
        }
        if (payout > s.bestwin)
            s.bestwin = payout;
        // A payout of 4.00 on a stake of 1.00 adds 4.00 to the credit above but 3.00 here.
        s.overall = wholeCents(s.overall + payout - stake);
        s.ballNet(spots) = wholeCents(s.ballNet(spots) + payout - stake);
        if (s.egg1 == 4) {
            s.bonus4 += 1;
            s.bonuswins += 1;
            s.bonuscredits = wholeCents(s.bonuscredits + payout);
        }
        result.keys = {SaveKey::credit, SaveKey::wins, SaveKey::bestwin, SaveKey::overall,
                       state::ballNetKey(spots)};
        // The keys for 4 to 10 hits are all listed, though a single game raises just one of those
        // counts.
        if (spots == 10)
            result.keys.insert(result.keys.end(),
                               {SaveKey::ball10games, SaveKey::ball10h4, SaveKey::ball10h5,
                                SaveKey::ball10h6, SaveKey::ball10h7, SaveKey::ball10h8,
                                SaveKey::ball10h9, SaveKey::ball10h10});
        result.keys.insert(result.keys.end(),
                           {SaveKey::bonuscredits, SaveKey::bonuswins, SaveKey::bonus4});
        return result;
    }

    s.losses += 1;
    if (spots == 10)
        s.ball10games += 1;
    s.overall = wholeCents(s.overall - stake);
    s.ballNet(spots) = wholeCents(s.ballNet(spots) - stake);
    if (hits == 0) {
        s.zerohits += 1;
        if (spots == 10)
            s.ball10h0 += 1;
    }
    if (result.lastBallHit)
        s.bonuslosses += 1;
    // The credit is not listed: a loss leaves it alone, and the charged balance was saved when the
    // game started.
    result.keys = {SaveKey::losses, SaveKey::overall, SaveKey::zerohits, state::ballNetKey(spots)};
    if (spots == 10)
        result.keys.insert(result.keys.end(), {SaveKey::ball10h0, SaveKey::ball10games});
    result.keys.push_back(SaveKey::bonuslosses);
    return result;
}

void releaseGame(state::GameState& s) {
    s.ispicking = 0;
    s.runthru = 0;
    s.credits = creditsFor(s.credit, s.denom2);
    for (int i = 1; i <= 20; ++i)
        s.z[static_cast<std::size_t>(i)] = 0;
}

} // namespace play
