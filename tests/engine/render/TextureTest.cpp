#include <atomic>

#include <gtest/gtest.h>

#include "engine/render/Texture.h"

using namespace Engine;

namespace {

TEST(TextureTest, PreparingPaintsEachPaintedTextureOnceAndLeavesTheRestToTheirBinding) {
    std::atomic<int> painted = 0;
    std::atomic<int> generated = 0;
    const auto paint = [&](Vec2 uv) {
        ++painted;
        return Color{uv.x, uv.y, 0.25f};
    };
    const auto first = Texture::Painted(40, 24, paint);
    const auto second = Texture::Painted(8, 8, paint);
    const auto other = std::make_shared<Texture>(glm::ivec2(2, 2), [&] {
        ++generated;  // Such a generator may need the GPU, and so runs only when the texture is first bound.
        return Bitmap(2, 2, kWhite);
    });
    Texture* const textures[] = {first.get(), other.get(), nullptr, second.get(), first.get()};
    Texture::Prepare(textures);
    EXPECT_EQ(painted, 40 * 24 + 8 * 8);
    EXPECT_EQ(generated, 0);

    Texture::Prepare(textures);  // Nothing is left to paint.
    EXPECT_EQ(first->Pixels().Size(), glm::ivec2(40, 24));
    EXPECT_EQ(first->Pixels().pixels[0], Pixel::From(paint(Vec2(0.5f) / Vec2(40, 24))));
    EXPECT_EQ(painted, 40 * 24 + 8 * 8 + 1);  // The one above.
}

}  // namespace
