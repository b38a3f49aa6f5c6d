#include "presentation/Presentation.hpp"

#include "engine/Prop.hpp"
#include "engine/Runtime.hpp"
#include "presentation/Decorations.hpp"
#include "presentation/Highlights.hpp"
#include "presentation/Tube.hpp"

#include <memory>

namespace presentation {
namespace {

constexpr int kFlashDepth = -4;

engine::Runtime::KindFactory prop(const char* kind, const char* sprite, double speed, int depth) {
    return [=] { return std::make_unique<engine::Prop>(kind, sprite, speed, depth); };
}

} // namespace

void registerPresentation(engine::Runtime& runtime) {
    runtime.registerFamily("Bs", 1, 80,
                           [](int number) { return std::make_unique<FallingBall>(number); });
    runtime.registerFamily("BB", 1, 80,
                           [](int number) { return std::make_unique<BigBall>(number); });
    runtime.registerKind("FalseTop", [] { return std::make_unique<StackTop>(); });
    runtime.registerKind("Wheel", [] { return std::make_unique<HitMarker>(); });
    runtime.registerKind("WhiteStrike", [] { return std::make_unique<WhiteStrike>(); });
    runtime.registerKind("Crown", [] { return std::make_unique<Crown>(); });
    runtime.registerKind("BonusFlash", prop("BonusFlash", "sBonusFlash", 0, kFlashDepth));
    runtime.registerKind("BonusText", prop("BonusText", "sBonusText", 0.6, 0));
    registerDecorations(runtime);
}

} // namespace presentation
