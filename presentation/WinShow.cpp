#include "presentation/WinShow.hpp"

#include "assets/AssetNames.hpp"
#include "engine/FigureText.hpp"
#include "engine/Frames.hpp"
#include "engine/NumberText.hpp"
#include "platform/Audio.hpp"
#include "platform/Canvas.hpp"
#include "presentation/GameScreenLayout.hpp"
#include "presentation/Kinds.hpp"
#include "state/GameState.hpp"
#include "theme/Theme.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace presentation {
namespace {

using platform::Align;
using platform::FontRole;

constexpr double kLongestShowSeconds = 3.9; // the whole count, the Surge's steps included
constexpr double kBannerScale = 0.78;       // the plate's size for a win below the jackpots
constexpr double kJackpotScale = 1.0;
constexpr double kSettledScale = 0.4;
constexpr int kPopFrames = 10;
constexpr int kBannerFigureCharacters = 9;
constexpr int kSettledFigureCharacters = 7;
constexpr int kCoinCount = 40;
// The tops of the banner's line in the big plate and in the settled one, from the plate's
// centre, for the fonts' line heights.
constexpr double kBannerLineRise = 24;
constexpr double kSettledLineRise = 11;
constexpr platform::Color kSurgeInk{0xD8, 0xEE, 0xFF, 0xFF};

double speedFactor(double speed) { return speed == 3 ? 0.6 : speed == 2 ? 0.8 : 1.0; }

double easeInOut(double t) { return t * t * (3 - 2 * t); }

// A coin of the jackpot's shower: where and when it starts, how fast it falls and turns. Drawn
// from a generator of the show's own, so the game's draw is never touched.
struct Coin {
    double x;
    double startFrame;
    double speed;
    double turn;
};

Coin coinNumber(int index, int countFrames, const ShowLayout& at) {
    std::uint32_t seed = 2654435761u * static_cast<std::uint32_t>(index + 1);
    const auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return static_cast<double>(seed % 10000) / 10000.0;
    };
    const double x = at.coinsLeft + (at.coinsRight - at.coinsLeft) * next();
    const double start = std::max(1, countFrames - 20) * next();
    return {x, start, 2 + 3 * next(), 0.2 + 0.2 * next()};
}

} // namespace

WinTimeline timelineFor(const WinFigures& figures) {
    const double f = speedFactor(figures.speed);
    const double perBet = std::max(1.0, figures.paid / std::max(1.0, figures.bet));
    double count = std::clamp(0.3 + 0.6 * std::log10(perBet), 0.3, 2.6);
    if (figures.jackpot)
        count += 0.6;
    WinTimeline timeline;
    if (figures.multiplier > 1) {
        timeline.firstCount = engine::frames(0.45 * f);
        timeline.surgeShown = engine::frames(0.9 * f);
    }
    const int longest =
        engine::frames(kLongestShowSeconds) - timeline.firstCount - timeline.surgeShown;
    timeline.count = std::clamp(engine::frames(count * f), 1, longest);
    timeline.hold = engine::frames((figures.jackpot ? 1.0 : 0.5) * f);
    timeline.settle = engine::frames(0.3);
    return timeline;
}

WinShow::WinShow() : engine::Entity(engine::Kind(kind::kWinShow)) { setDepth(kDepth); }

void WinShow::begin(const WinFigures& figures) {
    figures_ = figures;
    timeline_ = timelineFor(figures);
    surge_ = figures.multiplier > 1;
    age_ = 0;
    counted_ = 0;
    doneAt_ = -1;
}

bool WinShow::counting() const { return doneAt_ < 0; }

double WinShow::shareAt(int frames) const {
    const double base = 1 / figures_.multiplier; // of the whole win, before the Surge
    const WinTimeline& t = timeline_;
    if (frames < t.firstCount) // counted in its first 60 %, then held for a moment
        return base * std::min(1.0, frames / (0.6 * t.firstCount));
    frames -= t.firstCount;
    if (frames < t.surgeShown)
        return base;
    frames -= t.surgeShown;
    if (frames >= t.count)
        return 1;
    const double from = surge_ ? base : 0;
    return from + (1 - from) * frames / t.count;
}

double WinShow::shownPaid() const {
    return std::min(figures_.paid, std::floor(figures_.paid * shareAt(counted_) + 0.5));
}

void WinShow::finish() {
    if (!counting())
        return;
    counted_ = timeline_.countEnd();
    doneAt_ = age_;
}

void WinShow::onUpdate() {
    ++age_;
    if (!counting())
        return;
    ++counted_;
    if (counted_ >= timeline_.countEnd()) {
        doneAt_ = age_;
        return;
    }
    const bool surgeStep =
        counted_ >= timeline_.firstCount && counted_ < timeline_.firstCount + timeline_.surgeShown;
    if (!surgeStep && counted_ % kTickFrames == 1)
        audio().play(assets::sound::CountTick);
}

std::string WinShow::bannerText(double credits) const {
    if (state().showcredits == 1)
        return "WIN " + engine::numberFigure(credits, kBannerFigureCharacters) + " CREDITS";
    return "WIN " + engine::dollarFigure(std::round(credits * figures_.denom2 * 100) / 100,
                                         kBannerFigureCharacters);
}

void WinShow::onDraw(platform::Canvas& canvas) {
    const ShowLayout& at = showLayout(canvas.orientation());
    const theme::HudPalette& colours = theme::byStoredValue(state().theme).palette.hud;
    const double big = figures_.jackpot ? kJackpotScale : kBannerScale;
    const int sinceDone = counting() ? -1 : age_ - doneAt_;
    const int settleFrom = timeline_.hold;

    // The light behind the banner: up with the banner, gone over the hold.
    const double lightUp = std::min(1.0, age_ / static_cast<double>(kPopFrames));
    const double lightDown =
        sinceDone < 0 ? 1.0 : std::max(0.0, 1.0 - sinceDone / static_cast<double>(settleFrom + 1));
    const double light = lightUp * lightDown;
    if (light > 0) {
        const double breathe = 1 + 0.04 * std::sin(2 * std::numbers::pi * age_ / 120.0);
        canvas.drawSprite(
            assets::sprite::sWinBurst, 0, at.winBanner.x, at.winBanner.y,
            {(figures_.jackpot ? 0.95 : 0.6) * light, (figures_.jackpot ? 1.35 : 0.75) * breathe});
    }
    if (figures_.jackpot)
        drawCoins(canvas);

    // The plate: it pops up, pops again for the Surge, holds, then settles at the strip's end.
    double scale = big;
    Point centre = at.winBanner;
    bool settled = false;
    if (age_ < kPopFrames) {
        const double t = age_ / static_cast<double>(kPopFrames);
        scale = big * (0.7 + 0.3 * t + 0.18 * std::sin(std::numbers::pi * t));
    }
    const int surgeAt = counted_ - timeline_.firstCount;
    const bool surgeStep = surge_ && surgeAt >= 0 && surgeAt < timeline_.surgeShown;
    if (surgeStep && surgeAt < kPopFrames)
        scale = big * (1 + 0.14 * std::sin(std::numbers::pi * surgeAt / kPopFrames));
    if (sinceDone > settleFrom) {
        const double t =
            std::min(1.0, (sinceDone - settleFrom) / static_cast<double>(timeline_.settle));
        const double e = easeInOut(t);
        scale = big + (kSettledScale - big) * e;
        centre = {at.winBanner.x + (at.winBannerSettled.x - at.winBanner.x) * e, at.winBanner.y};
        settled = t >= 1;
        if (!settled && t > 0) {
            canvas.drawSprite(assets::sprite::sWinPlate, 0, centre.x, centre.y, {1.0, scale});
            return; // the amount is written again once the plate has settled
        }
    }
    canvas.drawSprite(assets::sprite::sWinPlate, 0, centre.x, centre.y,
                      {std::min(1.0, 0.4 + age_ / 6.0), scale});

    if (settled) {
        const std::string text =
            state().showcredits == 1
                ? "WIN " + engine::numberFigure(figures_.paid, kSettledFigureCharacters)
                : "WIN " +
                      engine::dollarFigure(std::round(figures_.paid * figures_.denom2 * 100) / 100,
                                           kSettledFigureCharacters);
        canvas.drawText(text, FontRole::Standard, colours.banner, Align::Centre, centre.x,
                        centre.y - kSettledLineRise);
        return;
    }
    const std::string text =
        surgeStep ? "SURGE x" + engine::numberText(figures_.multiplier) : bannerText(shownPaid());
    const platform::Color ink = surgeStep ? kSurgeInk : colours.banner;
    canvas.drawText(text, FontRole::Banner, colours.shadow, Align::Centre, centre.x + 2,
                    centre.y - kBannerLineRise + 2);
    canvas.drawText(text, FontRole::Banner, ink, Align::Centre, centre.x,
                    centre.y - kBannerLineRise);
}

void WinShow::drawCoins(platform::Canvas& canvas) const {
    const ShowLayout& at = showLayout(canvas.orientation());
    const int countEnd = timeline_.countEnd();
    const int spawnUntil = counting() ? countEnd : doneAt_;
    for (int i = 0; i < kCoinCount; ++i) {
        const Coin coin = coinNumber(i, countEnd, at);
        if (coin.startFrame >= spawnUntil)
            continue;
        const double t = age_ - coin.startFrame;
        if (t < 0)
            continue;
        const double y = -20 + coin.speed * t + 0.09 * t * t;
        if (y > at.coinsGone)
            continue;
        canvas.drawSprite(assets::sprite::sCoin, static_cast<int>(t * coin.turn), coin.x, y);
    }
}

} // namespace presentation
