#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// A small picture of how far away the solid boxes are that a camera sees, drawn on the processor before each frame.
/// Whatever lies wholly behind them is then left out of the frame: in a street, most of the town.
///
/// It errs one way only. A pixel counts as covered only if a box covers all of it, and then as far away as the box is
/// anywhere in it; a thing counts as hidden only if every pixel that it may touch is covered nearer than its nearest
/// corner.
class OcclusionMap {
public:
    /// A box that is solid all through: the corners of a moved `Bounds`, in the order of the bits of their index (x
    /// first, then y, then z, low corner first).
    struct Box {
        std::array<Vec3, 8> corners;
        Bounds bounds;  ///< Around the corners.
        int layer = 0;

        static Box Of(const Bounds& local, const Mat4& matrix, int layer);
    };

    /// Pixels across, whatever the size of the picture: enough to see down a street.
    static constexpr int kWidth = 256;
    /// Boxes further away than this are too small to hide much, and are not drawn.
    static constexpr float kReach = 600;

    /// Empties the map, for a camera with perspective.
    void Begin(const CameraPass& pass);
    /// Boxes may come in any order.
    void Add(const Box& box);
    /// After the last box, before the first question.
    void Finish();

    bool Hides(const Bounds& bounds) const;

private:
    struct Corner {
        Vec2 pixel;
        float inverseDepth = 0;  ///< One over the distance along the view.
    };

    Corner Project(const Vec4& clip) const;
    void DrawFace(std::span<const Vec4> face);
    /// One over the depth across the picture of a flat face, as a function of the pixel: x * a + y * b + c.
    static std::optional<Vec3> PlaneOf(std::span<const Corner> polygon);
    /// The outline of a box's corners in the picture, in order round it, kept in `room`.
    static std::span<const Vec2> Outline(std::span<const Corner, 8> corners, std::array<Vec2, 16>& room);
    /// Covers the pixels wholly inside a convex outline, as far away as the furthest of the planes is in each.
    void FillPolygon(std::span<const Vec2> outline, std::span<const Vec3> planes);
    /// The place of a cell in a grid of cells so many wide, row by row.
    static std::size_t CellIndex(int x, int y, int wide) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(wide) + static_cast<std::size_t>(x);
    }
    float& DepthAt(int x, int y) { return depths[CellIndex(x, y, width)]; }
    float DepthAt(int x, int y) const { return depths[CellIndex(x, y, width)]; }

    Mat4 viewProjection{1};
    Vec3 eye;
    int width = 0;
    int height = 0;
    float nearDepth = 0;
    std::vector<float> depths;      ///< Of each pixel: the furthest that the nearest box covering it may be.
    std::vector<float> tileDepths;  ///< The furthest of each tile of pixels.
    bool hasBoxes = false;
};

}  // namespace Engine
