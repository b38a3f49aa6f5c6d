// The menus' sprites (title, statistics and help screens, the dialogs) as the game's canvas draws
// them: the ground under every text the game writes is dark and calm enough for its light
// letters, and the two looks of every two-state button tell apart by brightness alone.
#include "SpriteCanvasTest.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using art_tests::kHeight;
using art_tests::kWidth;
using art_tests::Picture;

class MenuArtTest : public art_tests::SpriteCanvasTest {};

struct Box {
    int left, top, right, bottom;
};

// A sprite drawn where the game draws it, and the boxes its texts cover on the screen.
struct TextGround {
    const char* name;
    int frame;
    int x, y;
    std::vector<Box> texts;
};

// The statistics screen: the heading, CURRENT CREDIT, the balance, and the 13 rows' two columns
// (rows 26 px apart from y 170, the fifth left empty).
std::vector<Box> statsTexts() {
    std::vector<Box> boxes = {{420, 16, 604, 50}, {438, 72, 586, 88}, {400, 92, 624, 130}};
    for (int row = 0; row < 14; ++row) {
        if (row == 4)
            continue;
        const int top = 170 + row * 26;
        boxes.push_back({58, top + 2, 440, top + 19});
        boxes.push_back({584, top + 2, 966, top + 19});
    }
    return boxes;
}

// The help screen: the heading and three centred paragraphs (22 px lines, the widest 752 px).
const std::vector<Box> kHelpTexts = {
    {420, 16, 604, 50}, {134, 110, 890, 176}, {134, 250, 890, 316}, {134, 390, 890, 480}};

const TextGround kTextGrounds[] = {
    {"bgStatsRoomClassic", 0, 0, 0, statsTexts()},
    {"bgStatsRoomHorror", 0, 0, 0, statsTexts()},
    {"bgHelpRoomClassic", 0, 0, 0, kHelpTexts},
    {"bgHelpRoomHorror", 0, 0, 0, kHelpTexts},
    // The rating prompt at (512, 300): its heading and seven lines of question (Dialog font).
    {"sRatingBox", 0, 512, 300, {{410, 166, 614, 188}, {326, 202, 698, 386}}},
    {"sRatingBoxHorror", 0, 512, 300, {{410, 166, 614, 188}, {326, 202, 698, 386}}},
    // The welcome box at (512, 320): its heading and five lines (Standard font).
    {"sWelcomeBox", 0, 512, 320, {{386, 201, 638, 220}, {370, 232, 654, 342}}},
    {"sWelcomeBoxHorror", 0, 512, 320, {{386, 201, 638, 220}, {370, 232, 654, 342}}},
    // YES or NO over the dialog button's centre, at rest and pressed.
    {"sDialogButton", 0, 512, 320, {{488, 311, 536, 329}}},
    {"sDialogButton", 1, 512, 320, {{488, 311, 536, 329}}},
};

// The game's texts are ivory, gold, slime green, light blue or light orange (brightness 190 and
// more): the ground under them stays at about half of that at its lightest and a third of it on
// average, so no gloss, lamp or ornament of the art shows through the letters.
TEST_F(MenuArtTest, TextsLieOnDarkCalmGround) {
    for (const TextGround& ground : kTextGrounds) {
        SCOPED_TRACE(std::string(ground.name) + " frame " + std::to_string(ground.frame));
        const Picture picture = draw([&](platform::Canvas& canvas) {
            canvas.drawSprite(ground.name, ground.frame, ground.x, ground.y);
        });
        for (const Box& box : ground.texts) {
            SCOPED_TRACE(testing::Message() << "text box x " << box.left << ".." << box.right
                                            << ", y " << box.top << ".." << box.bottom);
            double most = 0;
            double sum = 0;
            int count = 0;
            for (int y = box.top; y <= box.bottom; ++y)
                for (int x = box.left; x <= box.right; ++x, ++count) {
                    const double luma = picture.at(x, y).luma();
                    most = std::max(most, luma);
                    sum += luma;
                }
            EXPECT_LE(most, 100.0) << "a light spot under the letters";
            EXPECT_LE(sum / count, 64.0);
        }
    }
}

// About one man in twelve cannot tell red from green: a chosen theme, music off and the glowing
// PLAY and GO must show in light and shape, so the frames' brightness must differ clearly.
TEST_F(MenuArtTest, TwoStateButtonsTellApartByBrightnessAlone) {
    struct Pair {
        const char* name;
        int a, b;
    };
    for (const Pair pair : {Pair{"sClassic", 0, 1}, Pair{"sHorror", 0, 1}, Pair{"sMusic", 0, 1},
                            Pair{"sPlay", 0, 2}, Pair{"sGo", 0, 2}}) {
        SCOPED_TRACE(pair.name);
        const platform::SpriteInfo& info = sprite(pair.name);
        const int secondTop = info.height + 20;
        ASSERT_LE(secondTop + info.height, kHeight);
        ASSERT_LE(info.width, kWidth);
        const Picture picture = draw([&](platform::Canvas& canvas) {
            canvas.drawSprite(pair.name, pair.a, info.originX, info.originY);
            canvas.drawSprite(pair.name, pair.b, info.originX, secondTop + info.originY);
        });
        double difference = 0;
        for (int y = 0; y < info.height; ++y)
            for (int x = 0; x < info.width; ++x)
                difference +=
                    std::abs(picture.at(x, y).luma() - picture.at(x, secondTop + y).luma());
        EXPECT_GE(difference / (info.width * info.height), 12.0)
            << "frames " << pair.a << " and " << pair.b << " look alike in grey";
    }
}

// A pressed frame is its button pushed in: the same button, clearly darker than at rest (by 3 of
// 255 on average over the whole frame, margins included, which the darkest faces, an unchosen
// switch's, just pass).
TEST_F(MenuArtTest, PressedFramesAreTheButtonPushedIn) {
    struct Press {
        const char* name;
        int rest, pressed;
    };
    const Press presses[] = {
        {"sErase", 0, 2},          {"sQuickPick", 0, 2},
        {"sBetOne", 0, 2},         {"sBetMax", 0, 2},
        {"sEraseHorror", 0, 2},    {"sQuickPickHorror", 0, 2},
        {"sBetOneHorror", 0, 2},   {"sBetMaxHorror", 0, 2},
        {"sStartRoll", 0, 5},      {"sStartRollHorror", 0, 5},
        {"sSpeedPick", 2, 5},      {"sSpeedPickHorror", 2, 5},
        {"sHomeButton", 0, 1},     {"sHomeButtonHorror", 0, 1},
        {"sOpenButtonLong", 0, 1}, {"sOpenButtonLongHorror", 0, 1},
        {"sPlay", 0, 4},           {"sGo", 0, 4},
        {"sDe25", 0, 1},           {"sClassic", 1, 3},
        {"sHorror", 0, 2},         {"sMusic", 0, 2},
        {"sMusic", 1, 3},          {"sInfo", 0, 1},
        {"sWebsite", 0, 1},        {"sReturn", 0, 1},
    };
    for (const Press press : presses) {
        SCOPED_TRACE(testing::Message()
                     << press.name << " frames " << press.rest << " and " << press.pressed);
        const platform::SpriteInfo& info = sprite(press.name);
        ASSERT_GT(info.frames, press.pressed);
        const int secondTop = info.height + 20;
        const Picture picture = draw([&](platform::Canvas& canvas) {
            canvas.drawSprite(press.name, press.rest, info.originX, info.originY);
            canvas.drawSprite(press.name, press.pressed, info.originX, secondTop + info.originY);
        });
        double rest = 0;
        double pressed = 0;
        for (int y = 0; y < info.height; ++y)
            for (int x = 0; x < info.width; ++x) {
                rest += picture.at(x, y).luma();
                pressed += picture.at(x, secondTop + y).luma();
            }
        const double pixels = info.width * info.height;
        EXPECT_GE((rest - pressed) / pixels, 3.0) << "the pressed frame is not darker";
    }
}

} // namespace
