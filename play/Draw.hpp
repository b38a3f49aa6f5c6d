// The ball draw: one candidate number a tick, rejected when it was drawn before in this game.
#pragma once

#include "platform/Random.hpp"

#include <bit>
#include <cstdint>

namespace state {
struct GameState;
}

namespace play {

// A set of board numbers 1..80, one bit each; numbers outside 1..80 are never members. Two
// plain words, read and written without branches, so that the odds simulator's draw loop keeps
// a set in registers.
class BallSet {
public:
    bool contains(int number) const {
        return (((low_ & ~inHigh(number)) | (high_ & inHigh(number))) & bit(number)) != 0;
    }

    // Adds `number`; a number outside 1..80 (such as the 0 of a rejected candidate) is ignored.
    void add(int number) {
        low_ |= bit(number) & ~inHigh(number);
        high_ |= bit(number) & inHigh(number);
    }

    // How many numbers the two sets share.
    int common(const BallSet& other) const {
        return std::popcount(low_ & other.low_) + std::popcount(high_ & other.high_);
    }

private:
    // The number's bit within its word; 0 for a number outside 1..80.
    static std::uint64_t bit(int number) {
        const bool inBoard = static_cast<unsigned>(number) - 1u < 80u;
        return (std::uint64_t{1} << (number & 63)) & (std::uint64_t{0} - inBoard);
    }
    // All ones when the number is kept in high_ (64..80), else 0.
    static std::uint64_t inHigh(int number) {
        return std::uint64_t{0} - static_cast<std::uint64_t>(number >> 6 & 1);
    }

    std::uint64_t low_ = 0;  // numbers 1..63 at their own bit
    std::uint64_t high_ = 0; // numbers 64..80 at bits 0..16
};

// The game's draw of one ball: a candidate taken uniformly from 1 to 80 with one call to
// `random.uniform`, then 0 when it is already in `drawn` (the caller tries again) or the number.
// Every ball of the game comes from here, and every simulation of it.
inline int drawCandidate(platform::Random& random, const BallSet& drawn) {
    const int candidate = static_cast<int>(random.uniform(1, 80));
    return drawn.contains(candidate) ? 0 : candidate;
}

// A game's draw seed, taken from the game's generator before the game starts: the first eight
// bytes of SHA-256 over two of its numbers. Through the hash, seeds shown in the history tell
// nothing about the generator's state, so no run of them foretells the next.
std::uint64_t takeDrawSeed(platform::Random& random);

// Frames between two balls at draw speed `speedpick`: 0.75 s, 0.5 s or 0.2 s; a speed outside
// 1..3 draws at speed 1.
int drawIntervalFrames(double speedpick);

// PickBalls, with `random` the game's own generator, seeded with its draw seed at START and read
// by nothing else, so a seed always gives the same twenty balls in the same order: draws one
// candidate from 1 to 80 for the ordinal `marked`. A candidate already in
// z[1..20] sets `same` and changes nothing else, and 0 is returned. Otherwise the ball is
// recorded in z[marked] and `last`, `leftside` alternates, the spot becomes Hit (counting a hit
// and setting `tempsound`) or Drawn, and the number is returned.
int pickBalls(state::GameState& state, platform::Random& random);

} // namespace play
