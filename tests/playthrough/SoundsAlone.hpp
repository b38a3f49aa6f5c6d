// Each effect played alone through the real SDL build's sound (the mixer, its headroom and the
// master stage) onto SDL's disk driver, and measured as the asset checks measure the files: its
// peak and its loudest 100 ms, beside the file's own.
#pragma once

#include <string>

namespace playthrough {

// Records `<folder>/<name>.raw` for every effect and prints one line of figures each; returns
// false, naming the reason, when a recording or a file could not be made or read.
bool measureSoundsAlone(const std::string& assetDir, const std::string& folder);

} // namespace playthrough
