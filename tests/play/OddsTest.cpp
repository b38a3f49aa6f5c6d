// The game's return to player, counted exactly over every set of 20 balls drawn from 80.
#include "play/Paytable.hpp"
#include "play/Settlement.hpp"
#include "state/GameState.hpp"
#include "support/PublishedOdds.hpp"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace play_tests {
namespace {

// Sums of pay x draws x (20 + 3h) reach about 6e19, beyond 64 bits.
__extension__ typedef unsigned __int128 Wide;

constexpr int kBalls = 80;
constexpr int kDrawn = 20;

Wide choose(int n, int k) {
    Wide c = 1;
    for (int i = 0; i < k; ++i)
        c = c * static_cast<Wide>(n - i) / static_cast<Wide>(i + 1); // exact: c is C(n, i)
    return c;
}

// The number of sets of 20 drawn balls that hold exactly `hits` of `spots` marked numbers.
Wide drawsWithHits(int spots, int hits) {
    return choose(spots, hits) * choose(kBalls - spots, kDrawn - hits);
}

std::string text(Wide value) {
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return digits;
}

// A non-negative rational number, kept exact.
struct Ratio {
    Wide num = 0;
    Wide den = 1;

    bool operator==(const Ratio& other) const { return num * other.den == other.num * den; }

    // The value in hundredths of a percent (`decimals` 2) or thousandths (3), rounded half up,
    // as the published odds are written.
    Wide percent(int decimals) const {
        Wide scale = 100;
        for (int i = 0; i < decimals; ++i)
            scale *= 10;
        return (2 * scale * num + den) / (2 * den);
    }
};

std::ostream& operator<<(std::ostream& out, const Ratio& r) {
    return out << text(r.num) << '/' << text(r.den);
}

// A game that has drawn its twenty balls, holding `hits` of `spots` marked numbers; its
// twentieth ball was one of them or not.
state::GameState finishedGame(int spots, int hits, bool lastBallHit, double bet, double denom2) {
    state::GameState s;
    s.bet = bet;
    s.denom2 = denom2;
    s.credit = 1000;
    s.numberspicked = spots;
    s.hit = hits;
    for (int k = 1; k <= spots; ++k)
        s.n[static_cast<std::size_t>(k)] =
            static_cast<double>(k <= hits ? state::SpotState::Hit : state::SpotState::Marked);
    s.n[kBalls] = static_cast<double>(state::SpotState::Drawn);
    s.last = lastBallHit ? 1 : kBalls;
    return s;
}

// What such a game pays per credit bet, as the game settles it.
struct Settled {
    bool won = false;
    int paid = 0;
};

Settled settle(int spots, int hits, bool lastBallHit) {
    state::GameState s = finishedGame(spots, hits, lastBallHit, 1, 1);
    const play::Settlement result = play::settleGame(s);
    EXPECT_TRUE(result.evaluated);
    return {result.won, static_cast<int>(s.paid)};
}

// The dollars such a game adds to the balance at `bet` credits of `denom2` dollars.
double dollarsReturned(int spots, int hits, bool lastBallHit, int bet, double denom2) {
    state::GameState s = finishedGame(spots, hits, lastBallHit, bet, denom2);
    const double before = s.credit;
    play::settleGame(s);
    return s.credit - before;
}

struct Odds {
    Ratio rtp;         // return to player without the Surge rule
    Ratio rtpSurge;    // with a win paid four times when the twentieth ball hits
    Ratio winChance;   // chance of any win
    Ratio surgeChance; // chance of a win paid four times
};

// Sums over the hit count h of draws(h) x pay; with the Surge rule the pay is 4x for the h/20 of
// those draws whose twentieth ball is a hit (every order of the 20 balls is equally likely, so
// the last one is a uniform pick among them), hence a weight of (20 - h) + 4h = 20 + 3h.
Odds oddsFor(int spots) {
    Odds odds;
    const Wide allDraws = choose(kBalls, kDrawn);
    Wide counted = 0;
    for (int h = 0; h <= spots; ++h) {
        SCOPED_TRACE("hits " + std::to_string(h));
        const Wide draws = drawsWithHits(spots, h);
        counted += draws;
        const Settled missed = settle(spots, h, false);
        EXPECT_EQ(missed.won, h >= play::leastWinningHits(spots));
        const auto hitsLeft = static_cast<Wide>(kDrawn - h);
        const auto hits = static_cast<Wide>(h);
        odds.rtp.num += draws * static_cast<Wide>(missed.paid);
        odds.rtpSurge.num += draws * hitsLeft * static_cast<Wide>(missed.paid);
        if (missed.won)
            odds.winChance.num += draws;
        if (h > 0) {
            const Settled surged = settle(spots, h, true);
            EXPECT_EQ(surged.won, missed.won);
            odds.rtpSurge.num += draws * hits * static_cast<Wide>(surged.paid);
            if (surged.won && surged.paid == 4 * missed.paid)
                odds.surgeChance.num += draws * hits;
        }
    }
    EXPECT_EQ(text(counted), text(allDraws)) << "hit counts must cover every draw";
    odds.rtp.den = allDraws;
    odds.winChance.den = allDraws;
    odds.rtpSurge.den = allDraws * kDrawn;
    odds.surgeChance.den = allDraws * kDrawn;
    return odds;
}

TEST(Odds, ReturnToPlayerIsExactlyThePublishedOneForEverySpotCount) {
    for (const testing_support::PublishedOdds& row : testing_support::kPublishedOdds) {
        SCOPED_TRACE("spots " + std::to_string(row.spots));
        const Odds odds = oddsFor(row.spots);
        EXPECT_EQ(odds.rtp, (Ratio{row.plainNum, row.plainDen}));
        EXPECT_EQ(odds.rtpSurge, (Ratio{row.surgeNum, row.surgeDen}));
        EXPECT_EQ(text(odds.rtp.percent(3)), std::to_string(row.plainThousandths));
        EXPECT_EQ(text(odds.rtpSurge.percent(3)), std::to_string(row.surgeThousandths));
        EXPECT_EQ(text(odds.winChance.percent(2)), std::to_string(row.winHundredths));
        EXPECT_EQ(text(odds.surgeChance.percent(3)), std::to_string(row.surgeWinThousandths));
    }
}

TEST(Odds, EveryBetAndDenominationReturnsTheSameShareOfTheStake) {
    const double denominations[] = {0.01, 0.05, 0.1, 0.25, 0.5};
    for (int spots = play::kMinSpots; spots <= play::kMaxSpots; ++spots) {
        for (int hits = 0; hits <= spots; ++hits) {
            for (const bool lastBallHit : {false, true}) {
                if (hits == 0 && lastBallHit)
                    continue;
                SCOPED_TRACE(std::to_string(spots) + " spots, " + std::to_string(hits) +
                             " hits, last ball hit " + std::to_string(lastBallHit));
                const int perCredit = settle(spots, hits, lastBallHit).paid;
                for (int bet = 1; bet <= 10; ++bet) {
                    for (const double denom2 : denominations) {
                        const double stake = bet * denom2;
                        const double returned =
                            dollarsReturned(spots, hits, lastBallHit, bet, denom2);
                        EXPECT_NEAR(returned / stake, perCredit, 1e-9)
                            << "bet " << bet << " at $" << denom2;
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace play_tests
