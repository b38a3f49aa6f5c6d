#include "platform/PressWord.hpp"

namespace platform {

std::string_view pressWord(Pointer pointer) { return pointer == Pointer::Touch ? "TAP" : "CLICK"; }

} // namespace platform
