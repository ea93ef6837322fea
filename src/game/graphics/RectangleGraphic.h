#pragma once

#include "game/graphics/SignedDistanceFieldGraphic.h"

namespace Vrell::UI {

/// A styled rectangle with rounded corners.
class RectangleGraphic : public SignedDistanceFieldGraphic, public CornerStyle {
protected:
    Engine::Vec4 GetRoundness() const override { return RadiiFor(GetRect().Size()); }
};

}  // namespace Vrell::UI
