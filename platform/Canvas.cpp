#include "platform/Canvas.hpp"

#include <algorithm>

namespace platform {
namespace {

// The canvas's area, in the window's units squared, letterboxed into the window.
double shownArea(CanvasSize canvas, double windowWidth, double windowHeight) {
    const double scale = std::min(windowWidth / canvas.width, windowHeight / canvas.height);
    return scale * scale * canvas.width * canvas.height;
}

} // namespace

Orientation fittingOrientation(double windowWidth, double windowHeight) {
    if (!(windowWidth > 0 && windowHeight > 0))
        return Orientation::Landscape;
    const double landscape =
        shownArea(canvasSize(Orientation::Landscape), windowWidth, windowHeight);
    const double upright = shownArea(canvasSize(Orientation::Upright), windowWidth, windowHeight);
    return upright > landscape ? Orientation::Upright : Orientation::Landscape;
}

} // namespace platform
