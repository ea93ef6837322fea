#pragma once

namespace Vrell::Content {

/// The screens that interrupt or end a level: pause, revive, game over, congratulations, level clear and cutscene.
void RegisterLevelScreens();

}  // namespace Vrell::Content
