/*
 * Looks up themes and their screens in the table that all() exposes, with a fallback for a value
 * no theme has.
 */
#include "theme/Theme.hpp"

#include <cassert>

namespace theme {

const ScreenLook& Theme::screen(Screen which) const {
    switch (which) {
    case Screen::Title:
        return title;
    case Screen::Statistics:
        return statistics;
    case Screen::Help:
        return help;
    case Screen::Game:
        break;
    }
    return game;
}

const Theme& byStoredValue(double storedValue) {
    // The comparison is exact: 1.5 matches nothing, and of two equal entries the first wins.
    for (const Theme& entry : all())
        if (entry.storedValue == storedValue)
            return entry;
    return forOtherValues();
}

const Theme& standard() {
    const Theme& entry = byStoredValue(kStandardValue);
    // Without such an entry, a build with NDEBUG would hand out the fallback theme.
    assert(entry.storedValue == kStandardValue && "no theme is stored as the standard value");
    return entry;
}

std::vector<double> storedValues() {
    std::vector<double> values;
    for (const Theme& entry : all())
        values.push_back(entry.storedValue);
    return values;
}

} // namespace theme
