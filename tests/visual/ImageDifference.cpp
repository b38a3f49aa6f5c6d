#include "visual/ImageDifference.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace visual_tests {

std::string ImageDifference::describe() const {
    if (sizesDiffer)
        return "the sizes differ";
    char text[128];
    std::snprintf(text, sizeof text, "%ld pixels differ (%.3f %%), mean channel error %.3f",
                  differingPixels, differingFraction * 100, meanError);
    return text;
}

ImageDifference compareImages(const testing_support::RgbaImage& reference,
                              const testing_support::RgbaImage& actual,
                              const Tolerance& tolerance) {
    ImageDifference result;
    if (reference.width != actual.width || reference.height != actual.height ||
        reference.pixels.size() != actual.pixels.size()) {
        result.sizesDiffer = true;
        return result;
    }
    result.marked = reference;
    double errorSum = 0;
    for (std::size_t i = 0; i < reference.pixels.size(); i += 4) {
        int worst = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            const int error = std::abs(int{reference.pixels[i + c]} - int{actual.pixels[i + c]});
            errorSum += error;
            worst = std::max(worst, error);
        }
        unsigned char* shown = result.marked.pixels.data() + i;
        if (worst > tolerance.channelSlack) {
            ++result.differingPixels;
            shown[0] = 255;
            shown[1] = 0;
            shown[2] = 255;
        } else {
            for (std::size_t c = 0; c < 3; ++c)
                shown[c] = static_cast<unsigned char>(shown[c] / 3);
        }
        shown[3] = 255;
    }
    const auto pixelCount = static_cast<double>(reference.pixels.size() / 4);
    result.differingFraction =
        pixelCount > 0 ? static_cast<double>(result.differingPixels) / pixelCount : 0;
    result.meanError = pixelCount > 0 ? errorSum / (pixelCount * 3) : 0;
    return result;
}

} // namespace visual_tests
