#pragma once

namespace Vrell {

/// The build indices of the scenes. Every mode plays in the career scene; the numbers after it are only reserved.
struct OJX {
    static constexpr int STARTINGSCENE_INDEX = 0;
    static constexpr int MAINMENU_INDEX = 1;
    static constexpr int CAREER_GAMESCENE_INDEX = 2;
    static constexpr int CUTSCENE_INDEX = 3;
    static constexpr int EASYPARKING_GAMESCENE_INDEX = 4;
    static constexpr int HARDPARKING_GAMESCENE_INDEX = 5;
    static constexpr int STUNTS_GAMESCENE_INDEX = 6;
    static constexpr int QDX_GAMESCENE_INDEX = 7;
};

}  // namespace Vrell
