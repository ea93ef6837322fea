#pragma once

#include <memory>

#include "engine/core/Json.h"
#include "game/catalogue/LevelDataset.h"

namespace Vrell::Content {

/// The levels of one mode from the contents of its file. Throws `JsonError` at the first mistake.
std::shared_ptr<ModeProfile> ReadMode(ModeType mode, const Engine::Json& file);

/// Registers the catalogue, which reads `assets/levels` when it is first used.
void RegisterLevels();

}  // namespace Vrell::Content
