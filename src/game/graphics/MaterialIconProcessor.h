#pragma once

#include "engine/ui/text/Text.h"

namespace Vrell::UI {

/// Shows <icon=home>, <icon="home"> and <icon=home/> in a text as the glyph of that name. The text keeps its tags.
class MaterialIconProcessor : public Engine::Component {
public:
    Engine::Text* TextComponent() const { return text; }
    void SetTextComponent(Engine::Text* value);

    /// Puts a run of the icon font in place of each known tag, and leaves all else as it is.
    std::string PreprocessText(const std::string& source) const;

protected:
    void OnEnable() override { Attach(); }
    void OnDisable() override { Detach(); }

private:
    void Attach();
    void Detach();

    Engine::Ref<Engine::Text> text;
};

}  // namespace Vrell::UI
