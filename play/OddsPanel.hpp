// The odds of the game as it is marked, over the board: for each winning number of hits its pay
// (at the bet, and with the Surge), its chance, and the exact return to player with and without
// the Surge, all from the game's own odds module. The paytable's panel opens it with a press
// while no draw runs; its CLOSE button, a press outside it and the back key close it.
#pragma once

#include "engine/Entity.hpp"

#include <string>

namespace play {

class Round;

// The paytable's panel in the left column, which opens the odds.
class PaytablePanel final : public engine::Entity {
public:
    explicit PaytablePanel(Round& round);

    bool opensOdds() const;
    // "TAP FOR ODDS" ("CLICK" on a desktop), in an empty row at the panel's foot.
    std::string hint() const;
    void onPress() override;
    void onDraw(platform::Canvas& canvas) override;
    bool handlesPresses() const override { return true; }

private:
    Round& round_;
};

class OddsPanel final : public engine::Entity {
public:
    static constexpr int kDepth = -14;
    static constexpr const char* kMarkMore = "MARK 2 TO 10 SPOTS#TO SEE THE ODDS OF YOUR GAME";

    OddsPanel();

    void onCreate() override;
    void onDraw(platform::Canvas& canvas) override;
    void onHeldPress(double x, double y) override;
    void onBack() override { destroy(); }
    void onReorient() override;

    engine::Box closeBox() const;
};

} // namespace play
