// The history panel over the board: the games kept, newest first and paged, one game in full
// (its twenty balls in draw order with the last ball marked, the marks and hits, the bet, the
// pay, the Surge, the seed and its fingerprint), and how often each number was drawn.
//
// While it is up it holds the screen: a press inside answers the panel alone, a press outside
// it, its close button or the back key close it. It opens only while no draw runs, so nothing
// of a game happens behind it.
#pragma once

#include "engine/Entity.hpp"
#include "play/Kinds.hpp"

#include <cstddef>

namespace state {
class History;
}

namespace play {

class Round;

class HistoryPanel final : public engine::Entity {
public:
    enum class View { Games, Numbers };

    explicit HistoryPanel(Round& round);

    void onCreate() override;
    void onHeldPress(double x, double y) override;
    void onBack() override;
    void onDraw(platform::Canvas& canvas) override;

    View view() const { return view_; }
    // The game shown in full, counted from the newest (0); the page it is on.
    std::size_t chosen() const { return chosen_; }
    std::size_t page() const { return page_; }

private:
    const state::History& history() const;
    std::size_t gameCount() const;
    std::size_t pageCount() const;
    void close();
    void clicked();

    Round& round_;
    View view_ = View::Games;
    std::size_t page_ = 0;
    std::size_t chosen_ = 0;
};

} // namespace play
