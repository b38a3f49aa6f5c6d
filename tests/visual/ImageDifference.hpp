// How far a rendered screen is from its reference picture, with the small tolerance that
// rasteriser and font-hinting noise needs and a moved, missing or recoloured element exceeds.
#pragma once

#include "support/PngImage.hpp"

#include <string>

namespace visual_tests {

struct Tolerance {
    int channelSlack = 24;                 // a channel off by this much or less is the same
    double differingFractionLimit = 0.002; // of all pixels, beyond the slack
    double meanErrorLimit = 0.75;          // mean absolute channel error over the picture
};

struct ImageDifference {
    bool sizesDiffer = false;
    long differingPixels = 0;
    double differingFraction = 0;
    double meanError = 0;
    testing_support::RgbaImage marked; // the reference, dimmed, with differing pixels in magenta

    bool within(const Tolerance& tolerance) const {
        return !sizesDiffer && differingFraction <= tolerance.differingFractionLimit &&
               meanError <= tolerance.meanErrorLimit;
    }
    std::string describe() const;
};

ImageDifference compareImages(const testing_support::RgbaImage& reference,
                              const testing_support::RgbaImage& actual,
                              const Tolerance& tolerance = {});

} // namespace visual_tests
