#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/Parallel.h"
#include "engine/core/Service.h"

namespace Engine {

Texture::Texture(Bitmap picture) : size(picture.Size()), bitmap(std::move(picture)) {}

Texture::Texture(glm::ivec2 pixels, std::function<Bitmap()> generate) : size(pixels), generator(std::move(generate)) {}

std::shared_ptr<Texture> Texture::Painted(int width, int height, std::function<Color(Vec2)> paint) {
    auto texture = std::make_shared<Texture>(glm::ivec2(width, height), nullptr);
    texture->painter = std::move(paint);
    return texture;
}

const std::shared_ptr<Texture>& Texture::White() {
    struct WhiteTexture {
        WhiteTexture() { texture->filter = Filter::Nearest; }
        std::shared_ptr<Texture> texture = std::make_shared<Texture>(Bitmap(1, 1, kWhite));
    };
    return Service<WhiteTexture>().texture;
}

const Bitmap& Texture::Pixels() {
    if (generator) bitmap = std::exchange(generator, nullptr)();
    if (IsUnpainted()) bitmap = Bitmap::Painted(size.x, size.y, painter);
    return bitmap;
}

void Texture::Bind(int unit) {
    const bool stale = !handle.Exists();
    // First, as a generator may draw, and bind textures of its own.
    const Bitmap& picture = stale ? Pixels() : bitmap;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, handle.Id());
    if (!stale) return;
    Store(picture);
    // The driver keeps a copy of its own, and the painter can make this one again.
    if (painter) bitmap = {};
}

void Texture::Prepare(std::span<Texture* const> textures) {
    std::vector<Texture*> due;
    for (Texture* texture : textures) {
        const bool isDue = texture && texture->IsUnpainted() && !texture->handle.Exists();
        if (isDue && std::ranges::find(due, texture) == due.end()) due.push_back(texture);
    }
    // Every band of every picture is one task, so that a few large pictures do not keep the other threads waiting.
    std::vector<std::pair<Texture*, int>> bands;
    for (Texture* texture : due) {
        texture->bitmap = Bitmap(texture->size.x, texture->size.y);
        for (int band = 0; band < texture->bitmap.Bands(); ++band) bands.emplace_back(texture, band);
    }
    ForEachAtOnce(bands.size(), [&](std::size_t index) {
        const auto [texture, band] = bands[index];
        texture->bitmap.PaintBand(band * Bitmap::kRowsABand, texture->painter);
    });
    ForEachAtOnce(due.size(), [&](std::size_t index) {
        Texture& texture = *due[index];
        if (texture.IsMipmapped(texture.bitmap)) texture.smaller = SmallerLevels(texture.bitmap);
    });
}

std::vector<Bitmap> Texture::SmallerLevels(const Bitmap& picture) {
    std::vector<Bitmap> levels;
    for (const Bitmap* larger = &picture; larger->width > 1 || larger->height > 1; larger = &levels.back()) {
        levels.push_back(larger->Halved());
    }
    return levels;
}

void Texture::Store(const Bitmap& picture) {
    const GLint edges = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    const GLint enlarged = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    // A texture without pixels keeps its size, undefined, and has no smaller levels.
    const bool mipmapped = IsMipmapped(picture);
    std::vector<Bitmap> prepared = std::exchange(smaller, {});
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Size().x, Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.empty() ? nullptr : picture.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edges);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edges);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarged);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : enlarged);
    if (!mipmapped) return;
    // The smaller levels are made here rather than by GL: a software rasteriser makes them by drawing, and compiles a
    // shader for that the first time it meets each size and kind of picture, which costs more than the halving.
    const std::vector<Bitmap> levels = prepared.empty() ? SmallerLevels(picture) : std::move(prepared);
    for (std::size_t index = 0; index < levels.size(); ++index) {
        const Bitmap& level = levels[index];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(index + 1), GL_RGBA8, level.width, level.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, level.pixels.data());
    }
}

}  // namespace Engine
