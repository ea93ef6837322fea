#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"

using namespace Engine;

namespace {

/// A picture whose red channel counts the pixels, row by row from the bottom: 0, 10, 20...
Bitmap Counting(int width, int height) {
    Bitmap picture(width, height);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        picture.pixels[i] = {static_cast<std::uint8_t>(10 * i), 0, 0, 255};
    }
    return picture;
}

TEST(BitmapTest, HalvingAveragesTheSquaresAndFoldsAnOddEdgeIn) {
    struct Case {
        int width, height;
        glm::ivec2 halfSize;
        std::vector<int> reds;
    };
    const Case cases[] = {
        {4, 2, {2, 1}, {25, 45}},  // (0 + 10 + 40 + 50) / 4, (20 + 30 + 60 + 70) / 4.
        {3, 1, {1, 1}, {10}},      // The last column joins the first two: (0 + 10 + 20) / 3.
        {5, 2, {2, 1}, {30, 55}},  // 0 10 | 20 30 40 over 50 60 | 70 80 90.
        {1, 3, {1, 1}, {10}},      // A column: its three pixels.
        {1, 1, {1, 1}, {0}},       // Already the smallest.
    };
    for (const Case& test : cases) {
        const Bitmap half = Counting(test.width, test.height).Halved();
        ASSERT_EQ(half.Size(), test.halfSize) << test.width << 'x' << test.height;
        for (std::size_t i = 0; i < test.reds.size(); ++i) {
            EXPECT_EQ(half.pixels[i].r, test.reds[i]) << test.width << 'x' << test.height << " pixel " << i;
            EXPECT_EQ(half.pixels[i].a, 255);
        }
    }
}

TEST(BitmapTest, APaintedPictureIsTheSameWhicheverThreadsPaintIt) {
    // Tall enough to be painted in many bands at once, and not a whole number of them.
    const auto paint = [](Vec2 uv) { return Color{uv.x, uv.y, 0.5f}; };
    const Bitmap picture = Bitmap::Painted(37, 301, paint);
    ASSERT_EQ(picture.Size(), glm::ivec2(37, 301));
    for (const glm::ivec2& pixel : {glm::ivec2(0, 0), glm::ivec2(36, 0), glm::ivec2(18, 150), glm::ivec2(36, 300)}) {
        EXPECT_EQ(picture.pixels[pixel.y * 37 + pixel.x], Pixel::From(paint((Vec2(pixel) + 0.5f) / Vec2(37, 301))));
    }
}

}  // namespace
