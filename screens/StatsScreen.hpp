// The statistics screen StatsRoom: the lifetime record and the balance, and the welcome box
// with the starting $100 on a new player's first visit.
#pragma once

#include "engine/Entity.hpp"
#include "engine/FigureText.hpp"
#include "screens/Kinds.hpp"
#include "screens/ScreenLayouts.hpp"

namespace screens {

inline constexpr const char* kWelcomeHeading = "Welcome to SURGE KENO!!!";
inline constexpr const char* kWelcomeText =
    "As a newcomer we are granting#you $100 of fake credits to#play with! If you run out "
    "of#credits, don't fret, we#will give you more!";

// The rooms of the record's figures.
inline constexpr const engine::FigureRoom& kBalanceRoom = kStatsLayout.balance;
inline constexpr const engine::FigureRoom& kLeftValueRoom = kStatsLayout.leftValue;
inline constexpr const engine::FigureRoom& kRightValueRoom = kStatsLayout.rightValue;

class ControllerStats final : public engine::Entity {
public:
    ControllerStats() : engine::Entity(engine::Kind(kind::kControllerStats)) {}

    void onScreenStart() override;
    void onDraw(platform::Canvas& canvas) override;
};

// The welcome box (MessageBox): it closes when tapped and blocks nothing behind it.
class WelcomeBox final : public engine::Entity {
public:
    WelcomeBox();

    void onCreate() override;
    void onReorient() override;
    void onPress() override { destroy(); }
    bool handlesPresses() const override { return true; }
    void onDraw(platform::Canvas& canvas) override;
};

} // namespace screens
