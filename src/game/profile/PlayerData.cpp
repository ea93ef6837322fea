/*
 * Lays out the profile's records as JSON and finds a vehicle's customization fields by category.
 * Each `VisitFields` overload passes a record's members, by reference and with their names in the
 * file, to a visitor. The same list thus serves `ToJson`, which passes a const record, and
 * `FromJson`, which fills a new one. Records nest: a player holds modes, and a mode holds the
 * results of its levels.
 */
#include "game/profile/PlayerData.h"

#include <array>

#include "engine/core/JsonRecord.h"

using namespace Engine;

namespace Vrell {

// The layout of the profile file. Saved games depend on these names.

void VisitFields(RecordOf<VehicleSaveData> auto& vehicle, auto visit) {
    // The names are literals, apart from the members, so a member can be renamed without touching
    // saved games. Changing a literal cuts old files off from it: with another name for
    // "powerStage", a saved stage 2 would come back as the default 0.
    visit("id", vehicle.id);
    visit("isUnlocked", vehicle.isUnlocked);
    visit("powerStage", vehicle.powerStage);
    visit("handlingStage", vehicle.handlingStage);
    visit("brakesStage", vehicle.brakesStage);
    visit("bodyPaintIndex", vehicle.bodyPaintIndex);
    visit("rimIndex", vehicle.rimIndex);
    visit("windowPaintIndex", vehicle.windowPaintIndex);
    visit("rimPaintIndex", vehicle.rimPaintIndex);
    visit("caliperPaintIndex", vehicle.caliperPaintIndex);
    visit("spoilerIndex", vehicle.spoilerIndex);
    visit("plateIndex", vehicle.plateIndex);
    visit("plateText", vehicle.plateText);
    visit("unlockedBodyPaints", vehicle.unlockedBodyPaints);
    visit("unlockedRims", vehicle.unlockedRims);
    visit("unlockedWindowPaints", vehicle.unlockedWindowPaints);
    visit("unlockedRimPaints", vehicle.unlockedRimPaints);
    visit("unlockedCaliperPaints", vehicle.unlockedCaliperPaints);
    visit("unlockedSpoilers", vehicle.unlockedSpoilers);
    visit("unlockedPlates", vehicle.unlockedPlates);
}

void VisitFields(RecordOf<LevelSaveData> auto& level, auto visit) {
    visit("id", level.id);
    visit("isUnlocked", level.isUnlocked);
    visit("isCompleted", level.isCompleted);
    visit("canSeeCutScene", level.canSeeCutScene);
    visit("scenarioNum", level.scenarioNum);
}

void VisitFields(RecordOf<LocalLevelSaveData> auto& level, auto visit) {
    visit("localIndex", level.localIndex);
    visit("starsAchieved", level.starsAchieved);
    visit("isCompleted", level.isCompleted);
    visit("bestTime", level.bestTime);
}

void VisitFields(RecordOf<ModeSaveData> auto& mode, auto visit) {
    visit("id", mode.id);
    visit("isUnlocked", mode.isUnlocked);
    visit("selectedLevel", mode.selectedLevel);
    visit("highestUnlockedLevelIndex", mode.highestUnlockedLevelIndex);
    // A list of records inside a record; each entry is laid out by the `LocalLevelSaveData`
    // overload above.
    visit("levelProgress", mode.levelProgress);
}

void VisitFields(RecordOf<PlayerData> auto& player, auto visit) {
    visit("hasMigratedFromPrefs", player.hasMigratedFromPrefs);
    visit("cash", player.cash);
    visit("score", player.score);
    visit("levelsCleared", player.levelsCleared);
    visit("unlockPercent", player.unlockPercent);
    visit("playerAvatarIndex", player.playerAvatarIndex);
    visit("playerName", player.playerName);
    visit("playerAge", player.playerAge);
    visit("sound", player.sound);
    visit("music", player.music);
    visit("vibrationsEnabled", player.vibrationsEnabled);
    visit("personalizedAdsEnabled", player.personalizedAdsEnabled);
    visit("controlType", player.controlType);
    visit("gearType", player.gearType);
    visit("currentActiveModeId", player.currentActiveModeId);
    visit("showRewardScreen", player.showRewardScreen);
    visit("forFirstTimePlayer", player.forFirstTimePlayer);
    visit("cutSceneSkipButtonLogic", player.cutSceneSkipButtonLogic);
    visit("selectedVehicleIndex", player.selectedVehicleIndex);
    visit("dailyRewardCurrentDay", player.dailyRewardCurrentDay);
    visit("dailyRewardLastClaimDate", player.dailyRewardLastClaimDate);
    visit("dailyRewardsCompleted", player.dailyRewardsCompleted);
    visit("vehicleData", player.vehicleData);
    visit("levelData", player.levelData);
    visit("modeData", player.modeData);
    visit("customInts", player.customInts);
    visit("customBools", player.customBools);
    visit("customStrings", player.customStrings);
    visit("customFloats", player.customFloats);
}

// Serves the four pair types at once. The value type is taken from the member `value`, so
// `StringIntPair` is checked against `KeyValuePair<int>`, and a type without such a member just
// does not match. `decltype` gives the declared type even when the pair is const, as it is in
// writing.
template <class Pair>
requires RecordOf<Pair, KeyValuePair<decltype(Pair::value)>>
void VisitFields(Pair& pair, auto visit) {
    visit("key", pair.key);
    visit("value", pair.value);
}

std::string PlayerData::ToJson() const {
    return JsonRecord::Write(*this);
}

// Reading starts from a default record, so a text without "cash" gives 500. The record is local
// until it is returned: when parsing or reading throws, the caller gets no half-filled profile.
PlayerData PlayerData::FromJson(std::string_view text, std::string source) {
    PlayerData player;
    JsonRecord::Read(Json::Parse(text, std::move(source)), player);
    return player;
}

// The position in the array is the category's value, so the order must follow
// `CustomizationCategory` and match the array in `UnlockedItems`. Value 1 gives `rimIndex`, and 7
// is past the end and gives null. The pointer leads into this record, so writing through it fits
// the item.
int* VehicleSaveData::FittedItem(CustomizationCategory category) {
    const std::array fields{&bodyPaintIndex,    &rimIndex,     &windowPaintIndex, &rimPaintIndex,
                            &caliperPaintIndex, &spoilerIndex, &plateIndex};
    const int index = static_cast<int>(category);
    return HasIndex(fields, index) ? fields[index] : nullptr;
}

// Null means that there is no such category, while an empty list means that nothing was bought in
// it; callers have to test for null before they look inside.
std::vector<int>* VehicleSaveData::UnlockedItems(CustomizationCategory category) {
    const std::array lists{&unlockedBodyPaints,    &unlockedRims,     &unlockedWindowPaints, &unlockedRimPaints,
                           &unlockedCaliperPaints, &unlockedSpoilers, &unlockedPlates};
    const int index = static_cast<int>(category);
    return HasIndex(lists, index) ? lists[index] : nullptr;
}

}  // namespace Vrell
