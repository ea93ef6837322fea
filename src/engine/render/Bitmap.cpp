#include "engine/render/Bitmap.h"

#include <fstream>

#include <stb_image_write.h>

namespace Engine {

Pixel Pixel::From(const Color& color) {
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Pixel::ToColor() const {
    const auto channel = [](std::uint8_t byte) { return static_cast<float>(byte) / 255; };
    return {channel(r), channel(g), channel(b), channel(a)};
}

Bitmap::Bitmap(int columns, int rows, const Color& fill)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, Pixel::From(fill)) {}

Bitmap Bitmap::Painted(int columns, int rows, const std::function<Color(Vec2)>& paint) {
    Bitmap picture(columns, rows);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) picture.Set(x, y, paint((Vec2(x, y) + 0.5f) / Vec2(columns, rows)));
    }
    return picture;
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    std::vector<std::uint8_t> png;
    if (pixels.empty()) return png;
    const auto append = [](void* target, void* data, int count) {
        auto& bytes = *static_cast<std::vector<std::uint8_t>*>(target);
        bytes.insert(bytes.end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + count);
    };
    // The file has the top row first, and an alpha channel only if something shows through.
    const bool opaque = std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel.a == 255; });
    const int channels = opaque ? 3 : 4;
    std::vector<std::uint8_t> samples;
    samples.reserve(pixels.size() * channels);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Pixel& pixel = pixels[y * width + x];
            samples.insert(samples.end(), {pixel.r, pixel.g, pixel.b});
            if (!opaque) samples.push_back(pixel.a);
        }
    }
    stbi_write_png_to_func(append, &png, width, height, channels, samples.data(), width * channels);
    return png;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    const auto png = EncodePng();
    if (png.empty()) return false;
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
    return stream.flush().good();
}

}  // namespace Engine
