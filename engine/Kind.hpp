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
    // The runtime's number for the kind's name (or its family's), 0 before it joins a runtime.
    constexpr int id() const { return id_; }
    constexpr Kind withId(int id) const {
        Kind stamped = *this;
        stamped.id_ = id;
        return stamped;
    }

    // "StartRoll", "Normal17".
    std::string name() const {
        return numbered() ? std::string(base_) + std::to_string(number_) : std::string(base_);
    }

    // True for this very kind, and for its family when `familyOrKind` is the family's base name:
    // Kind("Normal", 5) is "Normal5" and is in "Normal".
    bool is(std::string_view familyOrKind) const;

    friend constexpr bool operator==(const Kind& a, const Kind& b) {
        return a.number_ == b.number_ && a.base_ == b.base_;
    }

private:
    std::string_view base_;
    int number_ = 0;
    int id_ = 0;
};

// A kind or a whole family as the runtime numbers it, for tests run every frame: two integer
// comparisons instead of reading names.
struct KindMatch {
    int id = 0;
    int number = 0; // 0: every kind of the family, or a kind that is not numbered

    constexpr bool matches(Kind kind) const {
        return kind.id() == id && (number == 0 || kind.number() == number);
    }
    friend constexpr bool operator==(const KindMatch&, const KindMatch&) = default;
};

} // namespace engine
