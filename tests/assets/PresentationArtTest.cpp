// The draw presentation's sprites as the game's canvas draws them (SDL_image's rasteriser, the
// dummy video driver): each is drawn alone on the black canvas, the screenshot read back, and the
// places the game relies on checked. Black stands for "nothing drawn here".
#include "SpriteCanvasTest.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using art_tests::distance;
using art_tests::kHeight;
using art_tests::kWidth;
using art_tests::Picture;
using art_tests::Rgb;

class PresentationArtTest : public art_tests::SpriteCanvasTest {};

// A ball and where the game writes its number: the number's ink is centred on the disc, whose
// centre is the frame's centre; the ink of "80" reaches inkX either side and inkY above and below.
struct BallCase {
    const char* name;
    int inkX, inkY;
    int bodyRadius;
};
const BallCase kBalls[] = {{"sBall", 11, 7, 19}, {"sBigBall", 19, 19, 42}};

// The number is dark on white: everything under its ink must be light, in every colour.
TEST_F(PresentationArtTest, BallDiscsAreWhiteWhereverTheNumbersInkGoes) {
    for (const BallCase& ball : kBalls) {
        SCOPED_TRACE(ball.name);
        const platform::SpriteInfo& info = sprite(ball.name);
        ASSERT_EQ(info.frames, 8) << "a colour for each ten numbers";
        const Picture picture = draw([&](platform::Canvas& canvas) {
            for (int frame = 0; frame < 8; ++frame)
                canvas.drawSprite(ball.name, frame, 10 + frame * (info.width + 10), 10);
        });
        for (int frame = 0; frame < 8; ++frame) {
            SCOPED_TRACE(frame);
            const int cx = 10 + frame * (info.width + 10) + info.width / 2;
            const int cy = 10 + info.height / 2;
            for (int dy = -ball.inkY; dy <= ball.inkY; ++dy)
                for (int dx = -ball.inkX; dx <= ball.inkX; ++dx) {
                    // Digits are round at their corners: the ink keeps to about the box's ellipse.
                    const double reach = std::hypot(dx / (ball.inkX + 0.5), dy / (ball.inkY + 0.5));
                    if (reach > 1.15)
                        continue;
                    ASSERT_GE(picture.at(cx + dx, cy + dy).darkest(), 190)
                        << "at " << dx << "," << dy << " from the disc's centre";
                }
        }
    }
}

// A player tells the decades apart by the body's colour alone.
TEST_F(PresentationArtTest, EveryDecadesBallHasItsOwnColour) {
    for (const BallCase& ball : kBalls) {
        SCOPED_TRACE(ball.name);
        const platform::SpriteInfo& info = sprite(ball.name);
        const Picture picture = draw([&](platform::Canvas& canvas) {
            for (int frame = 0; frame < info.frames; ++frame)
                canvas.drawSprite(ball.name, frame, 10 + frame * (info.width + 10), 10);
        });
        std::vector<Rgb> bodies;
        for (int frame = 0; frame < info.frames; ++frame) {
            // The body between the disc and the rim, on the left, away from the highlights.
            const int x = 10 + frame * (info.width + 10) + info.width / 2 - ball.bodyRadius * 5 / 6;
            const int y = 10 + info.height / 2;
            bodies.push_back(picture.meanIn(x - 1, y - 1, x + 1, y + 1));
        }
        for (std::size_t a = 0; a < bodies.size(); ++a)
            for (std::size_t b = a + 1; b < bodies.size(); ++b)
                EXPECT_GT(distance(bodies[a], bodies[b]), 45.0) << "frames " << a << " and " << b;
    }
}

// A frame drawn alone shows nothing along its left and right edges: what a frame drew past its
// edge would show in its neighbour.
TEST_F(PresentationArtTest, NoFrameSpillsIntoItsNeighbour) {
    for (const char* name : {"sBall", "sBigBall", "sCrown", "sAlien", "sWhiteStrike", "sBonusText",
                             "sPlay", "sGo", "sClassic", "sHorror", "sMusic", "sDialogButton"}) {
        SCOPED_TRACE(name);
        const platform::SpriteInfo& info = sprite(name);
        const int columns = std::max(1, (kWidth - 20) / (info.width + 12));
        const Picture picture = draw([&](platform::Canvas& canvas) {
            for (int frame = 0; frame < info.frames; ++frame) {
                const int left = 10 + frame % columns * (info.width + 12);
                const int top = 10 + frame / columns * (info.height + 12);
                canvas.drawSprite(name, frame, left + info.originX, top + info.originY);
            }
        });
        for (int frame = 0; frame < info.frames; ++frame) {
            SCOPED_TRACE(frame);
            const int left = 10 + frame % columns * (info.width + 12);
            const int top = 10 + frame / columns * (info.height + 12);
            const int bottom = std::min(top + info.height - 1, kHeight - 1);
            EXPECT_LE(picture.brightestIn(left, top, left, bottom), 40);
            EXPECT_LE(
                picture.brightestIn(left + info.width - 1, top, left + info.width - 1, bottom), 40);
        }
    }
}

// The end-of-game marker stands beside the big ball (drawn at (760, 5)), on its upper left rim,
// and leaves the widest number's ink, outline included, untouched (x 786..823, y 31..68, with
// a pixel to spare): on a white ground every pixel there stays white. It is there at all, in its
// dark outline.
TEST_F(PresentationArtTest, EndOfGameMarkersKeepOffTheBigBallsNumber) {
    constexpr int kMarkerX = 730, kMarkerY = 0; // where the game places it
    for (const char* name : {"sCrown", "sAlien"}) {
        SCOPED_TRACE(name);
        const platform::SpriteInfo& info = sprite(name);
        // Frames in cells of the screen's x 730..830, y 0..75, each shifted by (dx, dy).
        constexpr int kCellW = 100, kCellH = 75;
        const int columns = kWidth / kCellW;
        const auto shift = [&](int frame) {
            return std::pair{frame % columns * kCellW - kMarkerX, frame / columns * kCellH};
        };
        const Picture picture = draw([&](platform::Canvas& canvas) {
            for (int frame = 0; frame < info.frames; ++frame) {
                const auto [dx, dy] = shift(frame);
                canvas.fillRect(kMarkerX + dx, dy, kCellW, kCellH, {255, 255, 255, 255});
                canvas.drawSprite(name, frame, kMarkerX + dx, kMarkerY + dy);
            }
        });
        for (int frame = 0; frame < info.frames; ++frame) {
            SCOPED_TRACE(frame);
            const auto [dx, dy] = shift(frame);
            const auto least = [&](int left, int top, int right, int bottom, auto channel) {
                int value = 255;
                for (int y = top; y <= bottom; ++y)
                    for (int x = left; x <= right; ++x)
                        value = std::min(value, channel(picture.at(x + dx, y + dy)));
                return value;
            };
            EXPECT_GE(least(785, 30, 824, 69, [](Rgb c) { return c.darkest(); }), 250);
            EXPECT_LE(least(kMarkerX, 0, kMarkerX + info.width - 1, info.height - 1,
                            [](Rgb c) { return c.brightest(); }),
                      40);
        }
    }
}

// The strike comes down onto the tile of the spot it is created at (spots are 60 x 46): white-hot
// where it meets the tile's top edge, the number in the tile's middle left readable, and faded
// to nothing at the frame's top, which lies on the board when the spot is low.
TEST_F(PresentationArtTest, TheStrikeLandsOnItsTileAndFadesInFromAbove) {
    const platform::SpriteInfo& info = sprite("sWhiteStrike");
    const int spotY = 485; // the lowest row of the board
    const Picture picture = draw([&](platform::Canvas& canvas) {
        for (int frame = 0; frame < info.frames; ++frame)
            canvas.drawSprite("sWhiteStrike", frame, 20 + frame * (info.width + 12) + info.originX,
                              spotY);
    });
    for (int frame = 0; frame < info.frames; ++frame) {
        SCOPED_TRACE(frame);
        const int spotX = 20 + frame * (info.width + 12) + info.originX;
        const int top = spotY - info.originY;
        EXPECT_LE(picture.brightestIn(spotX - info.originX, top,
                                      spotX - info.originX + info.width - 1, top),
                  40);
        const Rgb impact = picture.at(spotX + 30, spotY + 2);
        EXPECT_GE(impact.darkest(), 230) << "white-hot on the tile's top edge";
        EXPECT_LE(picture.brightestIn(spotX + 19, spotY + 16, spotX + 41, spotY + 30), 128)
            << "light over the number";
    }
}

// The flash stands over the logo at the top of the screen and fades out before its frame's edges
// (the top one is off the screen), so it never shows a hard line.
TEST_F(PresentationArtTest, TheFlashFadesOutBeforeItsEdges) {
    const platform::SpriteInfo& info = sprite("sBonusFlash");
    const Picture picture =
        draw([&](platform::Canvas& canvas) { canvas.drawSprite("sBonusFlash", 0, 430, -3); });
    const int left = 430 - info.originX, top = -3 - info.originY;
    const int right = left + info.width - 1, bottom = top + info.height - 1;
    EXPECT_LE(picture.brightestIn(left, top, left, bottom), 24);
    EXPECT_LE(picture.brightestIn(right, top, right, bottom), 24);
    EXPECT_LE(picture.brightestIn(left, bottom, right, bottom), 24);
    // Bright where the logo's bolt stands, between the two themes' (x 492 and 558).
    EXPECT_GE(picture.brightestIn(500, 30, 530, 54), 240);
}

} // namespace
