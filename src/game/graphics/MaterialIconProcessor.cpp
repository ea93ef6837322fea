/*
 * Rewrites icon tags as runs of the icon font, through a preprocessor installed on the Text.
 * PreprocessText jumps from one opening to the next, copies what lies between and lets ReadGlyph
 * consume the tag from the same view. Setting another text unhooks the old one first, so that it
 * does not go on calling in here.
 */
#include "game/graphics/MaterialIconProcessor.h"

#include <fmt/format.h>

#include "game/graphics/MaterialIcons.h"

using namespace Engine;

namespace Vrell::UI {
namespace {

constexpr std::string_view kOpening = "<icon=";

bool Skip(std::string_view& rest, char wanted) {
    if (!rest.starts_with(wanted)) return false;
    rest.remove_prefix(1);
    return true;
}

/// Consumes what follows "<icon=", as far as it fits the form of a tag. Empty unless that names an icon.
std::string_view ReadGlyph(std::string_view& rest) {
    const bool quoted = Skip(rest, '"');
    const std::string_view name = rest.substr(0, rest.find_first_of(quoted ? ">/\"" : ">/"));
    rest.remove_prefix(name.size());
    if (quoted) Skip(rest, '"');
    Skip(rest, '/');
    // What was consumed so far stays consumed, and the caller copies it unchanged.
    if (!Skip(rest, '>')) return {};

    const auto& icons = MaterialIcons::ICONS_MAP();
    const auto found = icons.find(name);
    return found == icons.end() ? std::string_view{} : found->second;
}

}  // namespace

void MaterialIconProcessor::SetTextComponent(Text* value) {
    if (text == value) return;
    Detach();
    text = value;
    Attach();
}

std::string MaterialIconProcessor::PreprocessText(const std::string& source) const {
    // Without rich text the font tags would appear as plain characters.
    if (text && !text->Style().richText) return source;

    std::string shown;
    std::string_view rest = source;
    for (auto start = rest.find(kOpening); start != std::string_view::npos; start = rest.find(kOpening)) {
        shown += rest.substr(0, start);
        const std::string_view tag = rest.substr(start);
        rest = tag.substr(kOpening.size());
        if (const std::string_view glyph = ReadGlyph(rest); glyph.empty()) {
            // The part consumed is what rest has lost since the tag began.
            shown += tag.substr(0, tag.size() - rest.size());
        } else {
            shown += fmt::format("<font=\"{}\">{}</font>", Fonts::kIcons, glyph);
        }
    }
    return shown += rest;
}

void MaterialIconProcessor::Attach() {
    if (!text) return;
    // The Ref lets the hook outlive this component: once it is gone, the text passes through
    // unchanged.
    text->SetPreprocessor([self = Ref<MaterialIconProcessor>(this)](const std::string& source) {
        return self ? self->PreprocessText(source) : source;
    });
}

void MaterialIconProcessor::Detach() {
    if (text) text->SetPreprocessor(nullptr);
}

}  // namespace Vrell::UI
