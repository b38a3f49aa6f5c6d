#include "state/GameState.hpp"

#include <cassert>

namespace state {

double& GameState::ballNet(int spots) {
    assert(spots >= 2 && spots <= 10);
    double* const by[] = {&ball2, &ball3, &ball4, &ball5, &ball6, &ball7, &ball8, &ball9, &ball10};
    return *by[spots - 2];
}

double& GameState::ball10Hits(int hits) {
    assert(hits >= 4 && hits <= 10);
    double* const by[] = {&ball10h4, &ball10h5, &ball10h6, &ball10h7,
                          &ball10h8, &ball10h9, &ball10h10};
    return *by[hits - 4];
}

double GameState::ball10losses() const {
    return ball10games -
           (ball10h4 + ball10h5 + ball10h6 + ball10h7 + ball10h8 + ball10h9 + ball10h10);
}

} // namespace state
