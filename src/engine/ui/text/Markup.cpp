/*
 * Turns text with tags into plain characters, each with its own font, size and colour.
 * `ParseMarkup` reads from the front: a valid tag changes the stacks in `OpenTags`, and anything
 * else becomes a character that takes its look from their tops. A tag that is not understood is
 * shown as it was written. `TypingSteps` walks the same text to find where it can be cut without
 * splitting a tag or a character.
 */
#include "engine/ui/text/Markup.h"

#include <charconv>

#include "engine/ui/text/Utf8.h"

namespace Engine {
namespace {

// Bounds the search for a closing bracket, so a text full of `<` stays cheap to read.
constexpr std::size_t kLongestTag = 64;
constexpr float kLargestSizeFactor = 20;

/// What stands between the angle brackets at the start of a text.
std::optional<std::string_view> TagAt(std::string_view text) {
    if (!text.starts_with('<')) return std::nullopt;
    const std::size_t end = text.substr(0, kLongestTag).find_first_of("<>", 1);
    // Another `<` before the `>` means that the first one was plain text, as in "a < b <b>".
    return end != std::string_view::npos && text[end] == '>' ? std::optional(text.substr(1, end - 1)) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view value) {
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    // Parsing has to reach the end, so "#12345G" is refused.
    if (std::from_chars(value.begin() + 1, value.end(), bits, 16).ptr != value.end()) return std::nullopt;
    // The long form ends in alpha: #FF000080 gives red at 128 / 255, about half.
    return value.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
}

std::optional<float> ParseSize(std::string_view value, float baseSize) {
    const bool percent = value.ends_with('%');
    if (percent) value.remove_suffix(1);
    float size = 0;
    // Written as a negation so that "nan" is refused too.
    if (std::from_chars(value.begin(), value.end(), size).ptr != value.end() || !(size > 0)) return std::nullopt;
    // On a base of 20, "150%" gives 30, and nothing goes above 400.
    return std::min(percent ? size / 100 * baseSize : size, kLargestSizeFactor * baseSize);
}

/// Covers the Latin, Greek and Cyrillic letters whose capitals lie at a fixed distance.
char32_t ToUpper(char32_t c) {
    const auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    // 0xF7 is the division sign, which has no capital.
    if (within(U'a', U'z') || (within(0xE0, 0xFE) && c != 0xF7)) return c - 0x20;
    // 0x3C2 is the final sigma; no capital stands at its fixed distance.
    if ((within(0x3B1, 0x3C9) && c != 0x3C2) || within(0x430, 0x44F)) return c - 0x20;
    if (within(0x450, 0x45F)) return c - 0x50;
    // Here capitals are even and their small letters follow, so clearing the last bit turns 0x101
    // into 0x100 and leaves capitals alone.
    if (within(0x100, 0x12F) || within(0x14A, 0x177)) return c & ~char32_t{1};
    // Here capitals are odd: 0x13A and 0x139 both give 0x139.
    if (within(0x139, 0x148) || within(0x179, 0x17E)) return (c - 1) | 1;
    return c;
}

/// The tags that are open. Each kind nests by itself, and a closing tag without an opening one does nothing.
class OpenTags {
public:
    // The style's own values lie at the bottom of the stacks and `Close` never removes them, so
    // `back()` is always valid.
    explicit OpenTags(const TextStyle& style) : sizes{style.size} {
        const Font* font = Font::Find(style.font);
        fonts.push_back(font ? font : Font::Find(Fonts::kBody));
    }

    /// False for what is no valid tag.
    bool Apply(std::string_view tag) {
        // Bold is a font on the same stack, so either closing tag ends the innermost of both
        // kinds.
        if (tag == "/font" || tag == "/b") return Close(fonts);
        if (tag == "/size") return Close(sizes);
        if (tag == "/color") return Close(colors);
        if (tag == "b") return Open(fonts, std::optional(BoldOf(fonts.back())));

        const std::size_t equals = tag.find('=');
        if (equals == std::string_view::npos) return false;
        const std::string_view name = tag.substr(0, equals);
        std::string_view value = tag.substr(equals + 1);
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"'))
            value = value.substr(1, value.size() - 2);

        // Percentages refer to the style's size and not the enclosing tag's, so 150% inside 200%
        // is still 150%.
        if (name == "size") return Open(sizes, ParseSize(value, sizes.front()));
        if (name == "color") return Open(colors, ParseColor(value));
        const Font* font = name == "font" ? Font::Find(value) : nullptr;
        return font && Open(fonts, std::optional(font));
    }

    CharacterLook LookOf(char32_t character) const { return {FontFor(character), sizes.back(), colors.back()}; }

private:
    static const Font* BoldOf(const Font* font) {
        // A font without a bold partner is pushed again unchanged, which gives the closing tag
        // something to remove.
        return font == Font::Find(Fonts::kBody) ? Font::Find(Fonts::kBodyBold) : font;
    }

    template <class Stack, class Value>
    static bool Open(Stack& stack, const std::optional<Value>& value) {
        if (value) stack.emplace_back(*value);
        return value.has_value();
    }
    template <class Stack>
    static bool Close(Stack& stack) {
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    const Font* FontFor(char32_t character) const {
        // A line break needs no glyph, so it must not cause a change of font.
        if (character == U'\n' || fonts.back()->Has(character)) return fonts.back();
        for (const char* name : {Fonts::kBody, Fonts::kHeading, Fonts::kIcons}) {
            if (const Font* font = Font::Find(name); font->Has(character)) return font;
        }
        return Font::Find(Fonts::kHeading);  // For its empty box.
    }

    std::vector<const Font*> fonts;
    std::vector<float> sizes;
    std::vector<std::optional<Color>> colors{std::nullopt};
};

}  // namespace

StyledText ParseMarkup(std::string_view text, const TextStyle& style) {
    StyledText styled;
    OpenTags tags(style);
    const auto add = [&](char32_t character) {
        styled.characters += character;
        styled.looks.push_back(tags.LookOf(character));
    };
    while (!text.empty()) {
        const auto tag = style.richText ? TagAt(text) : std::nullopt;
        if (tag && (tag == "br" || tags.Apply(*tag))) {
            if (tag == "br") add(U'\n');
            // The 2 stands for the angle brackets. When a tag is refused, only its `<` is consumed
            // as a character and reading goes on right behind it.
            text.remove_prefix(tag->size() + 2);
        } else if (const char32_t character = Utf8::Take(text); character == U'\t') {
            add(U' ');
        } else if (character >= U' ' || character == U'\n') {
            // Capitals are made before the look is chosen, so the font is checked for the letter
            // that will be shown. Other control characters are dropped.
            add(style.upperCase ? ToUpper(character) : character);
        }
    }
    return styled;
}

// Gives byte lengths of prefixes, each showing one more character. For "a<b>b</b>" they are 0, 1
// and 9: an opening tag comes in with the character after it.
std::vector<std::size_t> TypingSteps(std::string_view text, bool richText) {
    std::vector<std::size_t> ends{0};
    for (std::string_view rest = text; !rest.empty();) {
        if (const auto tag = richText ? TagAt(rest) : std::nullopt) {
            rest.remove_prefix(tag->size() + 2);
        } else {
            Utf8::Take(rest);
            ends.push_back(text.size() - rest.size());
        }
    }
    // Takes in closing tags after the last character, so the final step is the whole text, here 9
    // instead of 5.
    ends.back() = text.size();
    return ends;
}

}  // namespace Engine
