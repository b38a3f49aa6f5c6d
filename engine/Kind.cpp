#include "engine/Kind.hpp"

#include <charconv>

namespace engine {

bool Kind::is(std::string_view familyOrKind) const {
    if (familyOrKind.substr(0, base_.size()) != base_)
        return false;
    const std::string_view rest = familyOrKind.substr(base_.size());
    if (rest.empty())
        return true; // the kind itself, or its whole family
    if (!numbered())
        return false;
    int number = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    return ec == std::errc{} && end == rest.data() + rest.size() && number == number_ &&
           rest.front() != '0';
}

} // namespace engine
