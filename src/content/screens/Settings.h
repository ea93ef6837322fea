#pragma once

namespace Vrell::Content {

/// The settings screen and the chooser between touch and keyboard.
void RegisterSettings();

/// For the builder of a scene in which the player drives: applies the choice of touch or keyboard, or asks for it. The
/// chooser stands on no stack, so that the views which a mission pushes meanwhile stay below it.
void BuildControlChooser();

}  // namespace Vrell::Content
