#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;

/// A sprite, or without one a block of colour.
class Image : public Graphic {
public:
    enum class Type {
        Plain,
        Sliced,  ///< The sprite's border keeps its size, a unit to a pixel, and the middle stretches.
        Filled   ///< Only the share given by `FillAmount` shows.
    };
    /// The radial fills start at the top.
    enum class Fill { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, Anticlockwise };

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value);
    void SetType(Type value);
    /// Also makes the image a filled one.
    void SetFill(Fill value);
    /// In 0..1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);
    /// Fits the sprite inside the rectangle instead of stretching it.
    void SetPreserveAspect(bool value);

    std::shared_ptr<Texture> MainTexture() const override;

protected:
    void PopulateMesh(UiMesh& mesh) override;

private:
    std::shared_ptr<Sprite> sprite;
    Type type = Type::Plain;
    Fill fill = Fill::LeftToRight;
    float fillAmount = 1;
    bool preserveAspect = false;
};

/// A window onto any texture, such as a camera's.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;

    const Rect& UvRect() const { return uvRect; }
    void SetUvRect(const Rect& value);

    std::shared_ptr<Texture> MainTexture() const override { return texture; }

protected:
    void PopulateMesh(UiMesh& mesh) override;

private:
    Rect uvRect{{0, 0}, {1, 1}};
};

}  // namespace Engine
