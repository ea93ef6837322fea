/*
 * Turns a mode into text through a switch over its enumerators, with the bare number as the
 * fallback.
 */
#include "game/events/GameEnums.h"

namespace Vrell {

std::string ToString(ModeType mode) {
    switch (mode) {
        case ModeType::Career: return "Career";
        case ModeType::EasyParking: return "EasyParking";
        case ModeType::HardParking: return "HardParking";
        case ModeType::StuntMode: return "StuntMode";
        case ModeType::QDX: return "QDX";
        case ModeType::FreeRoam: return "FreeRoam";
    }
    // A number cast to the enum without an enumerator lands here: 0 gives "0".
    return std::to_string(static_cast<int>(mode));
}

}  // namespace Vrell
