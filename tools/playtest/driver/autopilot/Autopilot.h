#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/events/GameEnums.h"
#include "game/mission/MissionStep.h"
#include "tools/playtest/driver/Player.h"
#include "tools/playtest/driver/autopilot/Driver.h"
#include "tools/playtest/driver/autopilot/JoystickDriving.h"
#include "tools/playtest/driver/autopilot/RoadManners.h"

namespace Playtest {

/// Saves the choice of a level and of a truck in the profile, as the menus do, for the game scene to play.
void ChooseLevel(Vrell::ModeType mode, int level, int vehicle = 0);

/// Plays the level in the game scene as a player would: by steering, pedals, gears and the controls on the screen.
class Autopilot {
public:
    using Step = Vrell::LevelArchitecture::MissionSystem::MissionStep;
    enum class Outcome { Playing, Cleared, Failed, Stuck, Roamed };

    Player& player;
    Driver driver;
    bool watchesCutscenes = false;  ///< Otherwise it skips them.
    bool byTouch = false;           ///< Drives with the joystick on the screen rather than the truck's controls.
    std::function<void()> onFrame;  ///< Optional, for an onlooker. Unlike a condition it also runs within a script.

    explicit Autopilot(Player& hands);

    /// Plays until the level has an outcome; a cleared level is then on its last screen.
    Outcome Play() {
        return PlayUntil([] { return false; });
    }
    /// Likewise, but stops early, still `Playing`, when the condition holds. It can be taken up again.
    Outcome PlayUntil(const std::function<bool()>& condition);

    /// The mission's step, or within a group its first unfinished one.
    static Step* CurrentStep();
    /// Seconds of game time since this was made, not counting the screens after the finish.
    float Seconds() const;
    /// What held it up, when it is stuck.
    const std::string& Trouble() const { return trouble; }

    // For the scripts of StepScripts.cpp, which may also let frames pass through `player`.
    /// One frame, in which the driver goes on along the routes that it has.
    void Frame();
    /// Frames until the condition holds or the step has ended. Throws `Blocked`, naming `what`, after too long.
    void DriveUntil(std::string_view what, const std::function<bool()>& condition, float limitSeconds = 60);

private:
    void TakeUp(Step& step);
    void WatchProgress();

    RoadManners manners;
    JoystickDriving joystick{player};
    Outcome outcome = Outcome::Playing;
    Engine::Ref<Step> current;
    float began = 0;
    std::optional<float> ended;
    float lastProgressAt = 0;
    float lastCovered = 0;
    std::string trouble;
    Engine::Object listener;  ///< Its subscriptions end with it.
};

}  // namespace Playtest
