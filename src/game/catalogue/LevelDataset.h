#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/scene/Template.h"
#include "game/catalogue/StarCriteria.h"
#include "game/events/GameEnums.h"

namespace Engine {
class Sprite;
}

namespace Vrell {

class LevelData : public Engine::Asset {
public:
    std::string levelName;
    std::shared_ptr<Engine::Sprite> levelIcon;
    std::string mainSceneName;                ///< The environment, loaded into the game scene.
    std::vector<std::string> additiveScenes;  ///< Loaded after the main one.
    Engine::Template missionTemplate;         ///< Holds the level's mission director.
    int rewardAmount = 2000;
    int xpReward = 500;
    std::shared_ptr<LevelArchitecture::StarCriteria> starCriteria;  ///< Without one, the two limits below decide.

    // Hits in parking and career levels, whole seconds in stunt levels.
    int threeStarPenaltyLimit = 0;
    int twoStarPenaltyLimit = 1;
    int totalHitsAllowed = 5;

    const std::string& MainSceneName() const { return mainSceneName; }
    const std::vector<std::string>& AdditiveScenes() const { return additiveScenes; }
};

class ModeProfile : public Engine::Asset {
public:
    ModeType modeType{};
    bool requiresLevelSelectionPanel = true;
    std::vector<std::shared_ptr<LevelData>> levels;  ///< Index 0 is level 1.

    // What `SetUpLevels` works from.
    int levelsNeeded = 0;
    int rewardPerLevel = 2000;  ///< The first level's reward.
    int levelMultiplier = 100;  ///< What each later level adds to it.

    /// Null for an index outside the list.
    std::shared_ptr<LevelData> GetLevel(int index) const;

    /// Replaces the levels with numbered ones of rising reward, for content to fill in.
    void SetUpLevels();
    /// Gives every level the usual times of a stunt level.
    void setupTimers();
};

/// The catalogue of modes and their levels. Content registers it; nothing changes it afterwards.
class LevelDataset : public Engine::Asset {
public:
    static constexpr const char* kResourceName = "LevelDataset";

    std::vector<std::shared_ptr<ModeProfile>> allModes;

    /// Loaded on first use. Null when the game has no catalogue.
    static std::shared_ptr<LevelDataset> Instance();

    /// The first profile of that mode, or null.
    std::shared_ptr<ModeProfile> GetMode(ModeType type) const;
};

}  // namespace Vrell
