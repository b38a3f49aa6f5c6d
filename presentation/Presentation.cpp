/*
 * Hands the runtime a factory for each kind the draw's show uses, so that the rest of the program
 * can create them by kind alone. The two ball families pass the drawn number to the constructor,
 * the other kinds take none, and the theme's decorations are registered last by their own
 * function.
 */
#include "presentation/Presentation.hpp"

#include "assets/AssetNames.hpp"
#include "engine/Prop.hpp"
#include "engine/Runtime.hpp"
#include "presentation/Decorations.hpp"
#include "presentation/Highlights.hpp"
#include "presentation/Kinds.hpp"
#include "presentation/Surge.hpp"
#include "presentation/SurgeSocket.hpp"
#include "presentation/Tube.hpp"
#include "presentation/WinShow.hpp"

#include <memory>

namespace presentation {
namespace {

// The returned factory runs after this call has ended, so it captures its arguments by copy. For
// the two strings that copies the pointers, not the text: pass constants that outlive the runtime.
engine::Runtime::KindFactory prop(const char* kind, const char* sprite, double speed, int depth) {
    return [=] { return std::make_unique<engine::Prop>(kind, sprite, speed, depth); };
}

} // namespace

void registerPresentation(engine::Runtime& runtime) {
    runtime.registerFamily(kind::kBs, 1, 80,
                           [](int number) { return std::make_unique<FallingBall>(number); });
    runtime.registerFamily(kind::kBB, 1, 80,
                           [](int number) { return std::make_unique<BigBall>(number); });
    runtime.registerKind(kind::kFalseTop, [] { return std::make_unique<StackTop>(); });
    runtime.registerKind(kind::kWheel, [] { return std::make_unique<HitMarker>(); });
    runtime.registerKind(kind::kWhiteStrike, [] { return std::make_unique<WhiteStrike>(); });
    runtime.registerKind(kind::kCrown, [] { return std::make_unique<Crown>(); });
    runtime.registerKind(kind::kBonusFlash, [] { return std::make_unique<BonusFlash>(); });
    runtime.registerKind(kind::kSurgeSocket, [] { return std::make_unique<SurgeSocket>(); });
    runtime.registerKind(kind::kWinShow, [] { return std::make_unique<WinShow>(); });
    // This one has no behaviour of its own, so a plain prop serves, at 0.6 sprite frames per game
    // frame.
    runtime.registerKind(kind::kBonusText,
                         prop(kind::kBonusText, assets::sprite::sBonusText, 0.6, 0));
    registerDecorations(runtime);
}

} // namespace presentation
