#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/text/Font.h"

struct FT_LibraryRec_;  // NOLINT(bugprone-reserved-identifier)
struct FT_FaceRec_;     // NOLINT(bugprone-reserved-identifier)

namespace Engine {

/// One grey picture that holds every glyph in every size in which it has been drawn. When it is full it starts again,
/// under a new generation, and all texts build their meshes anew. Internal to `ui`.
class GlyphAtlas {
public:
    static constexpr int kSide = 2048;
    /// Sizes, and shifts to the right, are counted in these parts of a pixel.
    static constexpr int kSubpixels = 4;

    struct Key {
        const Font* font = nullptr;
        unsigned glyph = 0;
        int size = 0;
        int shift = 0;
        int blur = 0;  ///< A radius in whole pixels.

        auto operator<=>(const Key&) const = default;
    };
    struct Picture {
        Rect area;  ///< In pixels from the glyph's origin; empty for a blank.
        Rect uv;
    };

    GlyphAtlas();

    Picture Get(const Key& key);
    int Generation() const { return generation; }

    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    /// The first row that changed since the last call, and the one after the last.
    std::pair<int, int> TakeChangedRows() { return std::exchange(changedRows, {kSide, 0}); }

private:
    /// A row of pictures of about the same height.
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    FT_FaceRec_* FaceOf(const Font& font);
    Picture Draw(const Key& key);
    glm::ivec2 Allocate(glm::ivec2 size);

    std::shared_ptr<FT_LibraryRec_> library;
    std::map<const Font*, FT_FaceRec_*> faces;  ///< Owned by the library.
    std::map<Key, Picture> pictures;
    std::vector<Shelf> shelves;
    std::vector<std::uint8_t> pixels;
    std::pair<int, int> changedRows{kSide, 0};
    int generation = 0;
};

}  // namespace Engine
