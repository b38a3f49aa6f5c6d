// The statistics screen StatsRoom: the lifetime record and the balance, and the welcome box
// with the starting $100 on a new player's first visit.
#pragma once

#include "engine/Entity.hpp"
#include "engine/FigureText.hpp"
#include "screens/Kinds.hpp"

namespace screens {

inline constexpr const char* kWelcomeHeading = "Welcome to SURGE KENO!!!";
inline constexpr const char* kWelcomeText =
    "As a newcomer we are granting#you $100 of fake credits to#play with! If you run out "
    "of#credits, don't fret, we#will give you more!";

// The rooms of the figures: the balance centred inside its plaque, the left column's values
// left-aligned after their labels and the right column's right-aligned before theirs, each
// within its half of the record's panel.
inline constexpr engine::FigureRoom kBalanceRoom{platform::FontRole::Large, platform::Align::Centre,
                                                 376, 648, 14};
inline constexpr engine::FigureRoom kLeftValueRoom{platform::FontRole::Standard,
                                                   platform::Align::Left, 300, 496, 16};
inline constexpr engine::FigureRoom kRightValueRoom{platform::FontRole::Standard,
                                                    platform::Align::Right, 528, 724, 16};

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
    void onPress() override { destroy(); }
    bool handlesPresses() const override { return true; }
    void onDraw(platform::Canvas& canvas) override;
};

} // namespace screens
