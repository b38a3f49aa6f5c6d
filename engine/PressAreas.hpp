// Where a press reaches the controls of a screen, so that a finger that lands in the gap beside
// a control still takes it.
//
// A control takes presses in its press area: the area it set for itself (a board spot's grid
// cell), or else its sprite box grown into the gaps around it. On each side it grows by half the
// gap to the next control that way (one whose sprite lies past that side and beside it on the
// other axis), at most kPressReach; with no control that way, to the canvas's edge when the edge
// is at most kEdgeReach away, and by kPressReach otherwise. Where areas meet, the control whose
// sprite is nearest the press takes it alone; a press inside sprites reaches every one of them,
// as overlapping sprites always have.
#pragma once

#include "engine/Entity.hpp"
#include "platform/Canvas.hpp"

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

// Logical pixels: a share of a gap never reaches more than this beyond a sprite, which keeps a
// control's area off the meters and art between the controls.
inline constexpr double kPressReach = 6;
// A control this close to the canvas's edge takes the whole strip to it.
inline constexpr double kEdgeReach = 40;

struct PressTarget {
    Box sprite;
    std::optional<Box> area; // set by the control itself
};

// The press area of targets[index], among the controls `targets` of one screen on `canvas`.
Box pressAreaOf(const std::vector<PressTarget>& targets, std::size_t index,
                platform::CanvasSize canvas = {});

// The controls a press at (x, y) reaches, as indices into `targets` in their order, into `out`
// (which it clears first).
void pressedAt(const std::vector<PressTarget>& targets, double x, double y,
               std::vector<std::size_t>& out, platform::CanvasSize canvas = {});

} // namespace engine
