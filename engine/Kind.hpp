// The kind of an entity: a readable name, and for numbered families (Normal1..Normal80) the number.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Kind {
public:
    constexpr Kind() = default;
    // `base` must outlive the kind: pass a string literal or a name the runtime keeps.
    constexpr explicit Kind(std::string_view base, int number = 0) : base_(base), number_(number) {}

    constexpr std::string_view base() const { return base_; }
    // The number within a family, 0 for a kind that is not numbered.
    constexpr int number() const { return number_; }
    constexpr bool numbered() const { return number_ > 0; }

    // "StartRoll", "Normal17".
    std::string name() const {
        return numbered() ? std::string(base_) + std::to_string(number_) : std::string(base_);
    }

    // True for this very kind, and for its family when `familyOrKind` is the family's base name:
    // Kind("Normal", 5) is "Normal5" and is in "Normal".
    bool is(std::string_view familyOrKind) const;

    friend constexpr bool operator==(const Kind&, const Kind&) = default;

private:
    std::string_view base_;
    int number_ = 0;
};

} // namespace engine
