/*
 * Finds typefaces by name and turns text into positioned glyphs with HarfBuzz. `Find` loads a font
 * from its file the first time it is asked for and keeps it in a shared map, whose entries stay
 * put, so other code can hold the pointer and compare fonts by address. `Shape` gives lengths in
 * ems, which lets one loaded font serve every text size.
 */
#include "engine/ui/text/Font.h"

#include <map>

#include <hb.h>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/platform/Folders.h"
#include "engine/ui/text/TextStyle.h"

namespace Engine {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kFiles{{
    {Fonts::kHeading, "RobotoCondensed-Bold.ttf"},
    {Fonts::kBody, "Inter-Regular.otf"},
    {Fonts::kBodyBold, "Inter-SemiBold.otf"},
    {Fonts::kIcons, "materialdesignicons-webfont.ttf"},
}};

struct LoadedFonts {
    std::map<std::string_view, Font> byName;
};

}  // namespace

const Font* Font::Find(std::string_view name) {
    auto& loaded = Service<LoadedFonts>().byName;
    if (const auto found = loaded.find(name); found != loaded.end()) return &found->second;
    for (const auto& [known, file] : kFiles) {
        // The key is `known` and not `name`, because the map keeps only a view and the caller's
        // text may be gone later. A font whose file failed to load is kept too, so the error is
        // logged once.
        if (known == name) return &loaded.try_emplace(known, Folders::Fonts() / file).first->second;
    }
    return nullptr;
}

Font::Font(std::filesystem::path path) : file(std::move(path)) {
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    // HarfBuzz gives an empty face instead of failing, so the number of glyphs is what tells.
    if (hb_face_get_glyph_count(face) == 0) Log::Error("Font: cannot read {}.", file.string());
    unitsPerEm = static_cast<float>(hb_face_get_upem(face));
    shaper = {hb_font_create(face), hb_font_destroy};
    // The font holds its own reference to the face, and the face to the blob, so both live on
    // after these calls.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

// Looks the character up directly, without shaping.
bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper.get(), character, &glyph) != 0;
}

std::vector<Font::Glyph> Font::Shape(std::u32string_view characters) const {
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index goes in as the cluster, which shaping carries through to `Glyph::character`.
    for (unsigned i = 0; i < characters.size(); ++i) hb_buffer_add(buffer.get(), characters[i], i);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    // Fills in only what is still unset, here the script. Setting the language before it keeps the
    // result from depending on the system's locale.
    hb_buffer_guess_segment_properties(buffer.get());

    // Letter spacing, the caret and typing effects all need the characters apart.
    constexpr std::array<hb_feature_t, 2> kNoLigatures{{
        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    }};
    hb_shape(shaper.get(), buffer.get(), kNoLigatures.data(), kNoLigatures.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // There may be fewer glyphs than characters, as when a letter and its combining accent become
    // one.
    std::vector<Glyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // A new HarfBuzz font is scaled to its units per em, so an advance of 1024 in a font of
        // 2048 units is 0.5 em.
        glyphs[i] = {infos[i].codepoint, static_cast<int>(infos[i].cluster),
                     static_cast<float>(positions[i].x_advance) / unitsPerEm,
                     Vec2(positions[i].x_offset, positions[i].y_offset) / unitsPerEm};
    }
    return glyphs;
}

}  // namespace Engine
