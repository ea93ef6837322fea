#pragma once

#include <utility>
#include <vector>

#include "engine/motion/Spline.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Animator;
class Canvas;
class Text;
}  // namespace Engine

namespace Vrell {

/// Starts a race against opponents that follow a spline, and ranks the racers on a board.
class SplineRacePositioner : public Engine::Component {
public:
    static constexpr const char* kStartTrigger = "Starting";

    /// Where an opponent stood before the race.
    struct SplMotionPercet {
        double percentage = 0;
        Engine::SplineMotion motion;
    };

    std::vector<Engine::Ref<Engine::SplineTracer>> allUsers;  ///< By rank, once the race runs.
    Engine::Ref<Engine::SplineTracer> thePlayer;
    std::vector<Engine::Ref<Engine::Text>> DisplayText;  ///< A row for each rank. Spare rows stay empty.
    std::vector<Engine::Ref<Engine::SceneObject>> allCarsUsed;
    bool startedRace = false;
    int playerPosition = 0;  ///< 0 is the lead.
    std::vector<std::pair<Engine::Ref<Engine::SplineFollower>, SplMotionPercet>> followerAndDefaults;
    Engine::Ref<Engine::Canvas> raceCanvas;
    Engine::Ref<Engine::Animator> theAnimator;
    float delayToStart = 3;

    /// Holds the opponents for the countdown. Each needs a `SplineFollower`, and the player's vehicle a
    /// `SplineProjector`; whoever has none is logged and left out.
    void StartLevel(const std::vector<Engine::Ref<Engine::SceneObject>>& opponents);
    void StartRace();
    /// Hides the board and puts the opponents back.
    void EndLevel();

    void SelectionSort();
    void DisplayTextNow();
    static SplMotionPercet GetMotionComps(const Engine::SplineFollower& follower) {
        return {follower.Percent(), follower.motion};
    }

protected:
    void OnFrame() override;

private:
    void EnterPlayer();
    void EnterOpponent(Engine::SceneObject* opponent);
};

}  // namespace Vrell
