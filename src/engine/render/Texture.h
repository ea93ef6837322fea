#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/render/Bitmap.h"
#include "engine/render/gpu/Gpu.h"

namespace Engine {

/// A picture for materials and the interface. Shaders read its sRGB values as they are, with (0, 0) bottom left.
class Texture : public Asset {
public:
    enum class Wrap { Repeat, Clamp };
    enum class Filter { Nearest, Linear, Mipmapped };

    Wrap wrap = Wrap::Repeat;
    Filter filter = Filter::Mipmapped;

    explicit Texture(Bitmap picture);
    /// `generate` runs when the pixels are first needed, which in a run without a window is never.
    Texture(glm::ivec2 pixels, std::function<Bitmap()> generate);
    /// A texture painted as by `Bitmap::Painted`. It may be painted at any time before it is first bound, on other
    /// threads and alongside other textures, and again when its pixels are asked for later, so `paint` may read only
    /// what does not change while the texture lives.
    static std::shared_ptr<Texture> Painted(int width, int height, std::function<Color(Vec2 uv)> paint);
    static const std::shared_ptr<Texture>& White();

    glm::ivec2 Size() const { return bitmap.pixels.empty() ? size : bitmap.Size(); }
    /// Painted or generated first if need be. A texture made by `Painted` lets go of its pixels once they are on the
    /// GPU, and paints them again if they are asked for after that.
    const Bitmap& Pixels();

    /// Offers the texture to shaders on that unit. Only while drawing.
    virtual void Bind(int unit = 0);

    /// Paints those of the textures made by `Painted` that are still to be painted, with their smaller levels, on this
    /// thread and others, so that binding each of them only uploads it. Others are left to their binding.
    static void Prepare(std::span<Texture* const> textures);

protected:
    explicit Texture(glm::ivec2 pixels) : size(pixels) {}
    /// Gives the bound GL texture this size and sampling, and the pixels if there are any.
    void Store(const Bitmap& picture);

    Gpu::Handle handle{Gpu::Handle::Kind::Texture};

private:
    /// Each half the size of the one before it, down to one pixel.
    static std::vector<Bitmap> SmallerLevels(const Bitmap& picture);
    bool IsMipmapped(const Bitmap& picture) const { return filter == Filter::Mipmapped && !picture.pixels.empty(); }
    bool IsUnpainted() const { return painter && bitmap.pixels.empty(); }

    glm::ivec2 size;
    std::function<Bitmap()> generator;
    std::function<Color(Vec2 uv)> painter;  ///< Of a texture made by `Painted`.
    Bitmap bitmap;
    std::vector<Bitmap> smaller;  ///< Made by `Prepare`, until they are stored.
};

}  // namespace Engine
