#pragma once

#include "content/sounds/Sounds.h"

namespace Vrell::Content {

/// For a scene's builder: loops a piece for as long as the scene lasts. The music setting decides whether it is heard.
void PlayMusic(Sound piece);

}  // namespace Vrell::Content
