#include "app/CommandLine.hpp"

#include <charconv>

namespace app {

std::string usage() {
    return "Usage: surge-keno [options]\n"
           "\n"
           "  --save-dir DIR      keep savedata.ini in DIR (also SURGE_KENO_SAVE_DIR)\n"
           "  --assets DIR        load the game's assets from DIR (also SURGE_KENO_ASSETS)\n"
           "  --screenshot FILE   render some frames without a display, write a PNG and exit\n"
           "  --screen NAME       the screen to render for --screenshot (default GameStart)\n"
           "  --frames N          frames to run before the screenshot (default 30)\n"
           "  --quit-after N      end after N frames in the window (for timing start-up)\n"
           "  --theme NAME        classic or horror, for this run only\n"
           "  --help              show this text\n";
}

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
        const auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = std::string(arg) + " needs a value";
                return std::nullopt;
            }
            return std::string(args[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--save-dir" || arg == "--assets" || arg == "--screenshot" ||
                   arg == "--screen") {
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
        } else if (arg == "--theme") {
            const auto text = value();
            if (!text)
                return std::nullopt;
            if (*text == "classic") {
                options.theme = 1;
            } else if (*text == "horror") {
                options.theme = 2;
            } else {
                error = "--theme takes classic or horror";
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
