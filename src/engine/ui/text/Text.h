#pragma once

#include <functional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextStyle.h"

namespace Engine {

class TextLayout;

/// UTF-8 text in a rectangle. Unlike other graphics it starts as no raycast target.
class Text : public Graphic, public LayoutContent {
public:
    using Preprocessor = std::function<std::string(const std::string& text)>;
    static constexpr int kAllCharacters = std::numeric_limits<int>::max();

    Text();
    ~Text() override;

    const std::string& GetText() const { return text; }
    /// Costs nothing when the text is the same.
    void SetText(std::string_view value);

    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value) { EditStyle() = value; }
    /// For changing a field or two, there and then: `text.EditStyle().size = 40`.
    TextStyle& EditStyle();

    /// Gets the text before each layout and returns what is to be shown. There is one at most; pass none to clear it.
    void SetPreprocessor(Preprocessor value);

    /// The characters that a player reads: preprocessed, without tags and in the style's case.
    std::u32string ShownCharacters();
    /// Draws only so many of them, each where it stands in the whole text.
    void SetVisibleCharacters(int count);
    int VisibleCharacters() const { return visibleCharacters; }

    /// The room that it takes in its present rectangle, after wrapping, shrinking and cutting.
    Vec2 ShownSize();
    /// Whether an ellipsis stands for a part of it.
    bool IsCut();
    /// The local X of the gap before a character of a one-line text; after the last for any higher index.
    float CaretX(int character);

    LayoutSize Measure(int axis) override;

    /// Says how many pixels a unit is about to cover, so that the glyphs are drawn for that size.
    void PrepareGlyphs(float pixelsPerUnit);

protected:
    void PopulateMesh(UiMesh& mesh) override;
    void OnEnable() override;

private:
    void Invalidate();
    TextLayout& Shaped();
    TextLayout& Arranged();

    std::string text;
    TextStyle style;
    Preprocessor preprocessor;
    int visibleCharacters = kAllCharacters;
    std::unique_ptr<TextLayout> layout;  ///< Absent while out of date.
    float glyphDensity = 1;
    int atlasGeneration = 0;
};

}  // namespace Engine
