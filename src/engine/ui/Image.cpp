/*
 * Builds the quads or triangle fan that show a sprite, a texture or a block of colour inside a
 * rectangle. Setters store their value and mark an outdated mesh dirty; at the next build
 * PopulateMesh reads that state, picks a shape and appends vertices in the rectangle's local
 * space. Positions and texture coordinates are cut by the same fractions, so a partial fill crops
 * the picture instead of squashing it.
 */
#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"

namespace Engine {
namespace {

const Rect kWhole{{0, 0}, {1, 1}};

Rect PartOf(const Rect& whole, const Rect& fractions) {
    return {whole.At(fractions.min), whole.At(fractions.max)};
}

// The smaller ratio is the scale at which both sides fit: an area of 100 by 50 and a shape of 20
// by 20 give 5 and 2.5, so the result is 50 by 50. Both sides of the shape must be above zero.
Rect Fitted(const Rect& area, const Vec2& shape) {
    const Vec2 fit = area.Size() / shape;
    const Vec2 half = shape * std::min(fit.x, fit.y) / 2.0f;
    return {area.Centre() - half, area.Centre() + half};
}

void AddSlices(UiMesh& mesh, const Rect& area, const Color& color, const Sprite& sprite) {
    const Vec2 low(sprite.border.x, sprite.border.y);
    const Vec2 high(sprite.border.z, sprite.border.w);
    // This is 1 while both borders fit. Borders of 30 and 30 on a width of 40 give 40 / 60, so
    // each shrinks to 20 and the middle column vanishes.
    const Vec2 squeeze = area.Size() / glm::max(area.Size(), low + high);
    const std::array<Vec2, 4> corners{area.min, area.min + low * squeeze, area.max - high * squeeze, area.max};
    // Not squeezed, so a narrowed border still shows its whole strip of the texture.
    const Vec2 texel = (sprite.uvMax - sprite.uvMin) / sprite.Size();
    const std::array<Vec2, 4> uvs{sprite.uvMin, sprite.uvMin + low * texel, sprite.uvMax - high * texel, sprite.uvMax};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const auto& grid) {
                return Rect{{grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y}};
            };
            // A border of zero leaves empty cells, so a sprite without borders ends up as one
            // quad.
            if (!cell(corners).IsEmpty()) mesh.AddQuad(cell(corners), color, cell(uvs));
        }
    }
}

/// A fan around the middle, in eighths of a turn so that it passes through the corners.
void AddSector(UiMesh& mesh, const Rect& area, const Color& color, const Rect& uv, float turns) {
    const auto add = [&](const Vec2& fraction) {
        mesh.vertices.push_back(
            {.position = {area.At(fraction), 0}, .color = ToBytes(color), .uv0 = {uv.At(fraction), 0, 0}});
    };
    // The triangles below use fixed indices with the middle as vertex 0, so the mesh must be empty
    // on entry.
    add({0.5f, 0.5f});
    const float eighths = std::abs(turns) * 8;
    for (int step = 0; step <= static_cast<int>(std::ceil(eighths)); ++step) {
        // The last step is cut to the exact angle: 0.3 turns are 2.4 eighths, so the steps are 0,
        // 1, 2 and 2.4. A negative turn mirrors the fan.
        const float angle = std::copysign(std::min(static_cast<float>(step), eighths) * kPi / 4, turns);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the longer component pushes the point out to the edge: at 45 degrees (0.71,
        // 0.71) becomes (1, 1), the corner.
        add(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
        if (step > 0) mesh.AddTriangle(0, step, step + 1);
    }
}

Rect FilledFractions(Image::Fill fill, float amount) {
    switch (fill) {
        case Image::Fill::RightToLeft: return {{1 - amount, 0}, {1, 1}};
        case Image::Fill::BottomToTop: return {{0, 0}, {1, amount}};
        case Image::Fill::TopToBottom: return {{0, 1 - amount}, {1, 1}};
        default: return {{0, 0}, {amount, 1}};
    }
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> value) {
    if (sprite == value) return;
    sprite = std::move(value);
    SetVerticesDirty();
}

void Image::SetType(Type value) {
    if (std::exchange(type, value) != value) SetVerticesDirty();
}

void Image::SetFill(Fill value) {
    fill = value;
    type = Type::Filled;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Not a number fails the comparison too and becomes 0.
    const float clamped = amount > 0 ? std::min(amount, 1.0f) : 0;
    if (std::exchange(fillAmount, clamped) != clamped) SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (std::exchange(preserveAspect, value) != value) SetVerticesDirty();
}

std::shared_ptr<Texture> Image::MainTexture() const {
    return sprite ? sprite->texture : nullptr;
}

void Image::PopulateMesh(UiMesh& mesh) {
    Rect area = GetRect().LocalRect();
    if (area.IsEmpty()) return;
    const bool hasPicture = sprite && sprite->Size().x > 0 && sprite->Size().y > 0;
    // Slicing takes precedence over the preserved aspect. Without a usable sprite, a sliced image
    // falls through to the plain quad.
    if (hasPicture && type == Type::Sliced) return AddSlices(mesh, area, GetColor(), *sprite);
    if (hasPicture && preserveAspect) area = Fitted(area, sprite->Size());

    const Rect uv = sprite ? Rect{sprite->uvMin, sprite->uvMax} : kWhole;
    if (type == Type::Filled && (fill == Fill::Clockwise || fill == Fill::Anticlockwise)) {
        AddSector(mesh, area, GetColor(), uv, fill == Fill::Clockwise ? fillAmount : -fillAmount);
    } else if (const Rect part = type == Type::Filled ? FilledFractions(fill, fillAmount) : kWhole; !part.IsEmpty()) {
        mesh.AddQuad(PartOf(area, part), GetColor(), PartOf(uv, part));
    }
}

void RawImage::SetUvRect(const Rect& value) {
    if (std::exchange(uvRect, value) != value) SetVerticesDirty();
}

void RawImage::PopulateMesh(UiMesh& mesh) {
    if (const Rect& area = GetRect().LocalRect(); !area.IsEmpty()) mesh.AddQuad(area, GetColor(), uvRect);
}

}  // namespace Engine
