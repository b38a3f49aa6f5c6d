// One number of the board (Normal1..Normal80); its sprite frame shows the spot's state.
#pragma once

#include "engine/Entity.hpp"

#include <string>

namespace play {

class Round;

class Spot final : public engine::Entity {
public:
    Spot(int number, Round& round);

    void onUpdate() override;
    void onPress() override;
    void onDraw(platform::Canvas& canvas) override;
    bool handlesPresses() const override { return true; }

private:
    bool pressAccepted() const;
    void toggleMark();

    int number_;
    std::string label_;
    Round& round_;
};

} // namespace play
