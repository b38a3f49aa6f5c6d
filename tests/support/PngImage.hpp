// PNG pictures as plain RGBA pixels, read and written with libpng's simplified API.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels; // width * height * 4 bytes, rows top to bottom

    const unsigned char* at(int x, int y) const {
        return pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(x)) *
                                   4;
    }
};

// The picture in `path`, or nothing with `error` saying why.
std::optional<RgbaImage> readPng(const std::string& path, std::string& error);

bool writePng(const std::string& path, const RgbaImage& image, std::string& error);

} // namespace testing_support
