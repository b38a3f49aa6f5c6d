/*
 * Turns the environment and the arguments into one Options, or into a one-line error. The
 * environment is read first, so an argument for the same folder replaces it, and the arguments are
 * then taken left to right, so a repeated option keeps its last value. The first bad argument ends
 * the parse with nothing returned. The help text, the theme error and the check of a theme's name
 * share optionName, so what is offered is also what is accepted.
 */
#include "app/CommandLine.hpp"

#include "theme/Theme.hpp"

#include <cctype>
#include <charconv>

namespace app {
namespace {

// A theme's name on the command line: its name in lower case.
std::string optionName(const theme::Theme& look) {
    std::string name(look.name);
    // std::tolower is undefined for a negative value other than EOF, which a plain char may hold,
    // hence the cast to unsigned char first.
    for (char& letter : name)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

// "classic or horror".
std::string themeChoices() {
    const auto themes = theme::all();
    std::string choices;
    for (std::size_t i = 0; i < themes.size(); ++i) {
        // The last name is joined with "or" and those before it with commas: three themes a, b and
        // c give "a, b or c", and a single one stands alone.
        if (i > 0)
            choices += i + 1 == themes.size() ? " or " : ", ";
        choices += optionName(themes[i]);
    }
    return choices;
}

} // namespace

std::string usage() {
    return "Usage: surge-keno [options]\n"
           "\n"
           "  --save-dir DIR      keep savedata.ini in DIR (also SURGE_KENO_SAVE_DIR)\n"
           "  --assets DIR        load the game's assets from DIR (also SURGE_KENO_ASSETS)\n"
           "  --screenshot FILE   render some frames without a display, write a PNG and exit\n"
           "  --screen NAME       the screen to render for --screenshot (default GameStart)\n"
           "  --frames N          frames to run before the screenshot (default 30)\n"
           "  --quit-after N      end after N frames in the window (for timing start-up)\n"
           "  --window WxH        open the window W by H (640x1280 shows the upright layout)\n"
           "  --theme NAME        " +
           themeChoices() +
           ", for this run only\n"
           "  --version           show the game's version\n"
           "  --help              show this text\n";
}

// The pieces join as adjacent literals, so SURGE_KENO_VERSION must be defined as a quoted string.
std::string versionLine() { return "Surge Keno " SURGE_KENO_VERSION "\n"; }

std::optional<Options> parseCommandLine(std::span<const std::string_view> args,
                                        std::optional<std::string> (*environment)(const char* name),
                                        std::string& error) {
    Options options;
    if (auto dir = environment("SURGE_KENO_SAVE_DIR"))
        options.saveDir = *dir;
    if (auto dir = environment("SURGE_KENO_ASSETS"))
        options.assetDir = *dir;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Takes the argument after the option and moves i onto it, so the loop's own step then
        // passes over it. An empty value counts as missing. One that starts with dashes is taken
        // as it stands: "--save-dir --help" names a folder "--help".
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = std::string(arg) + " needs a value";
                return std::nullopt;
            }
            return std::string(args[++i]);
        };
        // Only a flag is set and the parse goes on, so a bad argument after --help still fails the
        // whole line.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--save-dir" || arg == "--assets" || arg == "--screenshot" ||
                   arg == "--screen") {
            // The chain of conditions below picks the field itself, not a copy, so the text is
            // assigned straight into options.
            const auto text = value();
            if (!text)
                return std::nullopt;
            (arg == "--save-dir"     ? options.saveDir
             : arg == "--assets"     ? options.assetDir
             : arg == "--screenshot" ? options.screenshot
                                     : options.screen) = *text;
        } else if (arg == "--frames" || arg == "--quit-after") {
            const auto text = value();
            if (!text)
                return std::nullopt;
            int frames = 0;
            // from_chars stops at the first character that is no digit, so the end is compared
            // too: "30x" reads 30 but stops short and is refused. A number too large for int comes
            // back as an error.
            const auto [end, ec] =
                std::from_chars(text->data(), text->data() + text->size(), frames);
            if (ec != std::errc{} || end != text->data() + text->size() || frames < 1 ||
                frames > 100000) {
                error = std::string(arg) + " takes a whole number from 1 to 100000";
                return std::nullopt;
            }
            if (arg == "--frames")
                options.frames = frames;
            else
                options.quitAfter = frames;
        } else if (arg == "--window") {
            const auto text = value();
            if (!text)
                return std::nullopt;
            Options::WindowSize size;
            const char* const end = text->data() + text->size();
            const auto [afterWidth, widthError] = std::from_chars(text->data(), end, size.width);
            // The end is tested before the character is read, since "640" alone leaves afterWidth
            // at the end of the text. For "640x1280" the width stops at the x and the height
            // starts one past it.
            const bool separated = widthError == std::errc{} && afterWidth != end &&
                                   (*afterWidth == 'x' || *afterWidth == 'X');
            // Without a separator there is nothing to read a height from, so an error result is
            // made up and afterHeight still has a value. "640x" gets as far as from_chars, which
            // fails on the empty rest.
            const auto [afterHeight, heightError] =
                separated ? std::from_chars(afterWidth + 1, end, size.height)
                          : std::from_chars_result{afterWidth, std::errc::invalid_argument};
            if (!separated || heightError != std::errc{} || afterHeight != end || size.width < 64 ||
                size.height < 64 || size.width > 16384 || size.height > 16384) {
                error = "--window takes a size such as 640x1280, each side 64 to 16384";
                return std::nullopt;
            }
            options.window = size;
        } else if (arg == "--theme") {
            const auto text = value();
            if (!text)
                return std::nullopt;
            // The match is exact against the lower-case names, so "Horror" is refused where
            // "horror" is taken. The theme's stored value is kept, not its place in the list.
            std::optional<int> chosen;
            for (const theme::Theme& look : theme::all())
                if (*text == optionName(look))
                    chosen = look.storedValue;
            options.theme = chosen;
            if (!chosen) {
                error = "--theme takes " + themeChoices();
                return std::nullopt;
            }
        } else {
            error = "unknown option " + std::string(arg) + " (see --help)";
            return std::nullopt;
        }
    }
    return options;
}

} // namespace app
