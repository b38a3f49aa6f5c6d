#include "tools/sim/Simulation.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>

namespace sim {

play::BallSet marksFor(int spots) {
    play::BallSet marks;
    for (int number = 1; number <= spots; ++number)
        marks.add(number);
    return marks;
}

std::uint64_t Tally::total() const {
    std::uint64_t sum = 0;
    for (const auto& byLast : games)
        sum += byLast[0] + byLast[1];
    return sum;
}

Tally& Tally::operator+=(const Tally& other) {
    for (std::size_t hits = 0; hits < games.size(); ++hits)
        for (std::size_t last = 0; last < 2; ++last)
            games[hits][last] += other.games[hits][last];
    return *this;
}

// The generator's refill loop runs about twice as fast with SSE4.1 (x86-64-v2) or AVX2 (v3),
// which the oldest x86-64 processors lack: the game loop is built once for each level with
// everything it calls inlined, and the loader picks the best build the processor can run. Every
// build computes the same numbers.
#if defined(__x86_64__) && defined(__ELF__) && defined(__GNUC__)
#define SURGE_SIM_HOT_LOOP                                                                         \
    __attribute__((target_clones("default", "arch=x86-64-v2", "arch=x86-64-v3"), flatten))
#else
#define SURGE_SIM_HOT_LOOP
#endif

SURGE_SIM_HOT_LOOP
void playGames(platform::Random& random, std::uint64_t games, Tally& tally) {
    // The generator and the counts are worked on in copies that nothing else can reach, so the
    // compiler keeps the generator's position in a register instead of storing it every ball.
    const play::BallSet marks = marksFor(tally.spots);
    platform::Random local = random;
    Tally counts;
    GameDraw game;
    for (std::uint64_t i = 0; i < games; ++i) {
        drawGame(local, game);
        const auto hits = static_cast<std::size_t>(game.drawn.common(marks));
        const std::size_t lastHit = marks.contains(game.last()) ? 1 : 0;
        ++counts.games[hits][lastHit];
    }
    random = local;
    tally += counts;
}

std::uint64_t chunkSeed(std::uint64_t seed, int spots, std::uint64_t chunk) {
    // An odd multiple of a key distinct for every (spots, chunk), then the splitmix64
    // finaliser, a bijection: no two chunks of one run start their generator in the same state.
    const std::uint64_t key = (static_cast<std::uint64_t>(spots) << 48) ^ chunk;
    std::uint64_t z = seed + 0x9e3779b97f4a7c15ULL * (key + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

namespace {

int spotCountsOf(const Plan& plan) { return plan.lastSpots - plan.firstSpots + 1; }

std::uint64_t chunksOf(const Plan& plan) {
    const std::uint64_t perSpotCount = (plan.gamesPerSpotCount + kChunkGames - 1) / kChunkGames;
    return perSpotCount * static_cast<std::uint64_t>(spotCountsOf(plan));
}

} // namespace

unsigned threadsUsed(const Plan& plan) {
    return static_cast<unsigned>(
        std::clamp<std::uint64_t>(plan.threads, 1, std::max<std::uint64_t>(chunksOf(plan), 1)));
}

std::vector<Tally> runPlan(const Plan& plan,
                           const std::function<void(std::uint64_t played)>& progress) {
    const int spotCounts = spotCountsOf(plan);
    const std::uint64_t jobs = chunksOf(plan);
    const unsigned threads = threadsUsed(plan);

    std::atomic<std::uint64_t> nextJob{0};
    std::atomic<std::uint64_t> played{0};
    std::vector<std::vector<Tally>> perThread(threads);
    std::mutex finishing;
    std::condition_variable finished;
    unsigned running = threads; // guarded by `finishing`

    const auto work = [&](std::vector<Tally>& tallies) {
        tallies.resize(static_cast<std::size_t>(spotCounts));
        for (int i = 0; i < spotCounts; ++i)
            tallies[static_cast<std::size_t>(i)].spots = plan.firstSpots + i;
        platform::Random random;
        for (std::uint64_t job = nextJob++; job < jobs; job = nextJob++) {
            // Spot counts interleave, so every table fills at the same pace.
            const auto index =
                static_cast<std::size_t>(job % static_cast<std::uint64_t>(spotCounts));
            const std::uint64_t chunk = job / static_cast<std::uint64_t>(spotCounts);
            Tally& tally = tallies[index];
            const std::uint64_t first = chunk * kChunkGames;
            const std::uint64_t games = std::min(kChunkGames, plan.gamesPerSpotCount - first);
            random.seed(chunkSeed(plan.seed, tally.spots, chunk));
            playGames(random, games, tally);
            played += games;
        }
        const std::lock_guard lock(finishing);
        if (--running == 0)
            finished.notify_one();
    };

    std::vector<std::thread> workers;
    workers.reserve(threads);
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back(work, std::ref(perThread[t]));

    if (progress) {
        std::unique_lock lock(finishing);
        while (
            !finished.wait_for(lock, std::chrono::milliseconds(100), [&] { return running == 0; }))
            progress(played.load());
    }
    for (std::thread& worker : workers)
        worker.join();

    std::vector<Tally> totals = perThread.front();
    for (unsigned t = 1; t < threads; ++t)
        for (std::size_t i = 0; i < totals.size(); ++i)
            totals[i] += perThread[t][i];
    return totals;
}

} // namespace sim
