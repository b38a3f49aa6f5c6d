// One number of the board (Normal1..Normal80); its sprite frame shows the spot's state.
#pragma once

#include "engine/Entity.hpp"

#include <string>

namespace play {

class Spot final : public engine::Entity {
public:
    explicit Spot(int number);

    void onUpdate() override;
    void onPress() override;
    void onDraw(platform::Canvas& canvas) override;
    bool handlesPresses() const override { return true; }

private:
    bool pressAccepted() const;
    void toggleMark();

    int number_;
    std::string label_;
};

} // namespace play
