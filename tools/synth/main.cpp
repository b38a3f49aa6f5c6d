// surge-keno-synth: renders one sound recipe into a 16-bit 44.1 kHz WAV file.
#include "tools/synth/Recipe.hpp"
#include "tools/synth/Render.hpp"
#include "tools/synth/Wav.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

// Runs read, parse, render and write in turn and stops at the first failure, so the output file is
// not touched until rendering has succeeded. Returns 2 for wrong usage, 1 for a failed step and 0
// on success.
int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: surge-keno-synth <recipe file> <output .wav>\n");
        return 2;
    }
    const std::string recipePath = argv[1];
    const std::string wavPath = argv[2];
    std::ifstream file(recipePath, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "%s: cannot be read\n", recipePath.c_str());
        return 1;
    }
    std::ostringstream text;
    text << file.rdbuf();

    const synth::ParseResult parsed = synth::parseRecipe(text.str(), recipePath);
    if (!parsed.recipe) {
        // Parse errors already start with the source name, while render errors do not, so the path
        // is added to those below.
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 1;
    }
    std::string error;
    const auto samples = synth::render(*parsed.recipe, error);
    if (!samples) {
        std::fprintf(stderr, "%s: %s\n", recipePath.c_str(), error.c_str());
        return 1;
    }
    if (!synth::writeWav(wavPath, *samples, parsed.recipe->channels, synth::kSampleRate, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
