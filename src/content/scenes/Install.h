#pragma once

namespace Vrell::Content {

/// Registers the game's scenes, templates and data assets with the running engine. Nothing is built yet.
void Install();

}  // namespace Vrell::Content
