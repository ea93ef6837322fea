/*
 * Fills, shrinks and saves pictures held in main memory. Colours are turned into bytes as they are
 * written, either by one fill colour or by a painter function run over bands of rows in parallel.
 * From there a picture can be halved again and again or encoded as PNG. The in-memory order,
 * bottom row first, is kept until encoding, which turns the rows over.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <array>
#include <fstream>

#include <stb_image_write.h>

#include "engine/core/Parallel.h"

namespace Engine {

Pixel Pixel::From(const Color& color) {
    const auto byte = [](float channel) {
        // Rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to 255.
        // A NaN fails the comparison and becomes 0, as negative values do.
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
    // Painters work from the pixel's place alone, so bands of rows are painted side by side: the largest pictures of
    // a level take a few milliseconds instead of tens.
    Bitmap picture(columns, rows);
    // The pixels are allocated before the threads start and no two bands share a row, so the
    // writes need no lock. A height of 40 makes three bands, starting at rows 0, 16 and 32.
    ForEachAtOnce(static_cast<std::size_t>(picture.Bands()),
                  [&](std::size_t band) { picture.PaintBand(static_cast<int>(band) * kRowsABand, paint); });
    return picture;
}

void Bitmap::PaintBand(int first, const std::function<Color(Vec2)>& paint) {
    // The top band may be short: with 40 rows, the one from 32 stops at 40 instead of 48.
    for (int y = first; y < std::min(first + kRowsABand, height); ++y) {
        for (int x = 0; x < width; ++x) Set(x, y, paint((Vec2(x, y) + 0.5f) / Vec2(width, height)));
    }
}

Bitmap Bitmap::Halved() const {
    if (pixels.empty()) return {};
    Bitmap half(std::max(width / 2, 1), std::max(height / 2, 1));
    // Which source columns (rows) go into a smaller one: two, or three for the last of an odd count.
    const auto span = [](int to, int halfCount, int count) {
        const int first = std::min(to * 2, count - 1);
        // Of 5 columns, halved to 2, the first takes 0 to 1 and the last 2 to 4. A single column
        // gives 0 to 0, so it is not counted twice.
        const int last = to == halfCount - 1 ? count - 1 : std::min(first + 1, count - 1);
        return std::pair{first, last};
    };
    for (int y = 0; y < half.height; ++y) {
        const auto [top, bottom] = span(y, half.height, height);
        for (int x = 0; x < half.width; ++x) {
            const auto [left, right] = span(x, half.width, width);
            std::array<int, 4> sum{};
            for (int row = top; row <= bottom; ++row) {
                for (int column = left; column <= right; ++column) {
                    const Pixel& pixel = pixels[row * width + column];
                    sum[0] += pixel.r;
                    sum[1] += pixel.g;
                    sum[2] += pixel.b;
                    sum[3] += pixel.a;
                }
            }
            const int count = (bottom - top + 1) * (right - left + 1);
            const auto mean = [&](int channel) {
                // Adding half the count rounds to nearest: four samples that sum to 10 give 12 / 4
                // = 3, where plain division would give 2.
                return static_cast<std::uint8_t>((sum[channel] + count / 2) / count);
            };
            half.pixels[y * half.width + x] = {mean(0), mean(1), mean(2), mean(3)};
        }
    }
    return half;
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    std::vector<std::uint8_t> png;
    if (pixels.empty()) return png;
    // The PNG writer takes a plain C callback, so the vector travels through its untyped context
    // pointer.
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
    // Rows are packed without padding, hence the stride. If encoding fails, the callback adds
    // nothing and the result stays empty, which SavePng reports as failure.
    stbi_write_png_to_func(append, &png, width, height, channels, samples.data(), width * channels);
    return png;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    const auto png = EncodePng();
    if (png.empty()) return false;
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
    // Flushing first brings out write errors that buffering would hide; a file that did not open
    // also ends up false here.
    return stream.flush().good();
}

}  // namespace Engine
