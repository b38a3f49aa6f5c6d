// A benchmark body that throws reports the error as its result instead of ending the whole run.
#pragma once

#include <benchmark/benchmark.h>
#include <exception>

namespace bench {

template <typename Body> auto guarded(Body body) {
    return [body](benchmark::State& state) {
        try {
            body(state);
        } catch (const std::exception& failure) {
            state.SkipWithError(failure.what());
        }
    };
}

} // namespace bench
