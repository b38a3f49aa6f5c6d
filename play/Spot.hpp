// One number of the board (Normal1..Normal80); its sprite frame shows the spot's state. It takes
// presses in its whole grid cell, and a press on it starts a drag across the board.
#pragma once

#include "engine/Entity.hpp"
#include "play/SpotDrag.hpp"

#include <string>

namespace play {

class Round;

class Spot final : public engine::Entity {
public:
    Spot(int number, Round& round);

    void onCreate() override;
    void onUpdate() override;
    void onPress() override;
    bool takesDrags() const override { return true; }
    void onDragOver(engine::Entity& origin) override;
    void onDraw(platform::Canvas& canvas) override;
    bool handlesPresses() const override { return true; }

private:
    bool pressAccepted() const;
    void toggleMark();

    int number_;
    std::string label_;
    Round& round_;
    SpotDrag startedDrag_ = SpotDrag::None; // what a drag begun by the latest press does
};

} // namespace play
