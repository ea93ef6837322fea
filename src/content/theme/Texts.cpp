/*
 * Makes the theme's texts and derives object names from labels. The public functions differ in
 * style and pass through AddText, which sets the style and text, adds the icon processor and fits
 * the object to its content. What they return can still be resized or tinted, as Caption and Icon
 * do.
 */
#include "content/theme/Texts.h"

#include <fmt/format.h>

#include "game/graphics/MaterialIconProcessor.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

Widget<Text> AddText(Box parent, std::string_view text, const TextStyle& style) {
    // Not named after its text, or a search for a control by name could end at a label.
    auto widget = Child<Text>(parent, "Text").Tint(Theme::kText);
    widget->SetStyle(style);
    widget->SetText(text);
    widget.Owner().AddComponent<UI::MaterialIconProcessor>().SetTextComponent(&*widget);
    widget.FitContent();
    return widget;
}

// Headings stay on one line. In too narrow a space they shrink, down to 18, instead of wrapping.
TextStyle HeadingStyle(float size) {
    return {.font = Fonts::kHeading,
            .size = size,
            .wrap = false,
            .overflow = TextOverflow::Shrink,
            .minSize = 18,
            .upperCase = true,
            .letterSpacing = 0.04f};
}

}  // namespace

Widget<Text> Title(Box parent, std::string_view text) {
    return AddText(parent, text, HeadingStyle(Theme::kTitleSize));
}

Widget<Text> Heading(Box parent, std::string_view text) {
    return AddText(parent, text, HeadingStyle(Theme::kHeadingSize));
}

Widget<Text> Label(Box parent, std::string_view text) {
    return AddText(parent, text, HeadingStyle(Theme::kLabelSize));
}

Widget<Text> HudText(Box parent, std::string_view text, float size) {
    TextStyle style = HeadingStyle(size);
    style.align = Align::Centre;
    style.shadowColor = kBlack.WithAlpha(0.7f);
    return AddText(parent, text, style);
}

Widget<Text> Body(Box parent, std::string_view text) {
    return AddText(parent, text, {.size = Theme::kBodySize, .lineSpacing = 1.1f});
}

Widget<Text> Caption(Box parent, std::string_view text) {
    return Body(parent, text).FontSize(Theme::kCaptionSize).Tint(Theme::kQuiet);
}

// The fixed square replaces the fit to content, so icons of different widths take the same room
// and line up.
Widget<Text> Icon(Box parent, std::string_view icon, float size, const Color& color) {
    const TextStyle style{.size = size, .align = Align::Centre, .wrap = false};
    return AddText(parent, fmt::format("<icon={}>", icon), style).Named("Icon").Size(size, size).Tint(color);
}

// Drops tags and the spaces at both ends. An icon tag, a space and MENU give MENU: the tag is
// skipped, and the space is too because the name is still empty. A label of nothing but tags is
// returned whole, so the object still has a name.
std::string NameFrom(std::string_view label) {
    std::string name;
    bool inTag = false;
    for (const char letter : label) {
        // The flag is raised before the letter is tested and lowered after, so both brackets are
        // dropped along with what they hold.
        inTag = inTag || letter == '<';
        if (!inTag && (letter != ' ' || !name.empty())) name += letter;
        inTag = inTag && letter != '>';
    }
    // If nothing is left, the search gives npos, and adding 1 wraps it to 0, so erasing an empty
    // name is harmless.
    name.erase(name.find_last_not_of(' ') + 1);
    return name.empty() ? std::string(label) : name;
}

}  // namespace Vrell::Content
