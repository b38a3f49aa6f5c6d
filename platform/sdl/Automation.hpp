// The game driven by a program instead of a player, on the real SDL platform: what automated
// play-throughs, kill tests and benchmarks need, kept here so that only this layer sees SDL.
// Each call puts on SDL's queue the events a real mouse or keyboard would, so the game's own
// input handling is what gets exercised.
#pragma once

#include <string>

namespace platform::sdl {

class SdlCanvas;

// Makes SDL use its dummy video and audio drivers (and `renderer`, when not empty) whatever the
// environment asks for: no window on a real display, no sound card. Call before SdlSystem.
void forceHeadlessDrivers(const char* renderer = nullptr);

struct CanvasPoint {
    int x = 0;
    int y = 0;
};

// A left click at logical (x, y) of the canvas: pressed and released at the window point the
// renderer shows it at. Returns where SDL's own letterbox mapping put the press back in logical
// pixels, which is what the game receives on its next frame.
CanvasPoint pushClick(const SdlCanvas& canvas, double x, double y);

enum class Key { Escape, Backspace };
// A key pressed and released.
void pushKey(const SdlCanvas& canvas, Key key);

// Resizes the canvas's window, as a player dragging its edge would.
void resizeWindow(const SdlCanvas& canvas, int width, int height);
// The window's size in window units.
void windowSize(const SdlCanvas& canvas, int& width, int& height);

// An empty frame on the canvas's renderer: cleared and shown, nothing drawn (a floor for
// measuring frames).
void presentEmptyFrame(const SdlCanvas& canvas);

// "software renderer, dummy video, 1024x640": what draws the canvas and at what output size.
std::string describeRenderer(const SdlCanvas& canvas);

std::string videoDriverName();
std::string audioDriverName();

} // namespace platform::sdl
