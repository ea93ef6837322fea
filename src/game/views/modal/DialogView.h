#pragma once

#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/views/BaseView.h"

namespace Vrell::UI {

/// A title and a message that slide in from the left and out to the right.
class DialogView : public BaseView {
public:
    Engine::Ref<Engine::RectTransform> _content;
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _message;

    void Setup(const std::string& title, const std::string& message);

protected:
    Engine::Routine OnEnterTransition() override;
    Engine::Routine OnExitTransition() override;
};

}  // namespace Vrell::UI
