/*
 * Converts between UTF-8 and code points. Decode calls Take until nothing is left, and Encode goes
 * the other way; both look up in `kLowest` how many bytes a character needs.
 */
#include "engine/ui/text/Utf8.h"

#include <array>
#include <bit>

namespace Engine::Utf8 {
namespace {

/// The lowest code point that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> kLowest{0, 0x80, 0x800, 0x10000};

}  // namespace

char32_t Take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // Only the lead byte goes before the rest is checked, so after a broken sequence reading
    // resumes at the very next byte.
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // 0xC3 begins with two ones, so one byte follows. A stray 0x80 gives 0 and is turned away
    // below.
    const auto following = static_cast<std::size_t>(std::countl_one(lead) - 1);
    if (following < 1 || following > 3 || following > text.size()) return kReplacement;
    char32_t character = lead & (0x3Fu >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // Overlong forms end here: 0xC0 0x80 would give 0, which is below 0x80.
    if (character < kLowest[following] || character > 0x10FFFF || isSurrogate) return kReplacement;
    text.remove_prefix(following);
    return character;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += Take(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    constexpr std::array<char32_t, 4> kLeadBits{0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        int following = 3;
        while (character < kLowest[following]) --following;
        // U+00E9 becomes 0xC3 and then 0xA9.
        text += static_cast<char>(kLeadBits[following] | character >> (6 * following));
        while (following-- > 0) text += static_cast<char>(0x80 | ((character >> (6 * following)) & 0x3F));
    }
    return text;
}

}  // namespace Engine::Utf8
