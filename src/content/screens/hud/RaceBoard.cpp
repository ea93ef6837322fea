/*
 * Builds the race standings and runs the spoken countdown and result on top of them.
 * BuildRaceBoard makes a canvas that starts disabled, fills it with rows and a particle text, and
 * hangs an animator on the same object. The start trigger sends that animator through one state
 * per second left, and the last state raises onGo. Countdown and result share the one particle
 * text through Call, so a new word replaces the one before.
 */
#include "content/screens/hud/RaceBoard.h"

#include <fmt/format.h>

#include "content/screens/Interface.h"
#include "content/screens/hud/DrivingPanels.h"
#include "content/sounds/Sounds.h"
#include "content/theme/Kit.h"
#include "engine/motion/Animator.h"
#include "engine/ui/text/ParticleText.h"
#include "game/views/Sounds2D.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

Animator& AddCountdown(RaceBoard& board) {
    auto& animator = board.Owner().AddComponent<Animator>();
    const auto seconds = static_cast<int>(board.delayToStart);
    for (int left = seconds; left > 0; --left) {
        // The number is captured by copy, since the loop variable is gone when the state is
        // entered.
        const auto count = [&board, left] {
            board.Call(std::to_string(left));
            UI::Sounds2D::Play(Clip(Sound::Dialog));
        };
        animator.AddState({.name = std::to_string(left), .onEnter = count, .next = std::to_string(left - 1)});
    }
    const auto go = [&board] {
        board.Call("GO!");
        UI::Sounds2D::Play(Clip(Sound::Star));
        board.onGo.Raise();
    };
    animator.AddState({.name = "0", .onEnter = go});
    animator.WhenTriggered(SplineRacePositioner::kStartTrigger, std::to_string(seconds));
    return animator;
}

}  // namespace

void RaceBoard::ShowResult() {
    startedRace = false;
    // Set before Call, which starts the particles at once. The result stays longer than the 0.95
    // of a countdown word.
    caller->lifetime = 2.5f;
    // Positions count from 0, so a position of 2 reads "PLACE 3".
    Call(playerPosition == 0 ? "YOU WIN!" : fmt::format("PLACE {}", playerPosition + 1));
}

void RaceBoard::Call(const std::string& words) const {
    caller->text = words;
    caller->Play();
}

RaceBoard& BuildRaceBoard(SceneObject& parent, int rows) {
    SceneObject& root = parent.AddChild("Race board");
    root.AddComponent<RectTransform>();
    auto& board = root.AddComponent<RaceBoard>();
    board.raceCanvas = root.AddComponent<Canvas>();
    board.raceCanvas->sortingOrder = SortingOrder::kUnderViews + 1;
    board.raceCanvas->SetEnabled(false);

    auto panel = HudPanel(root, "Standings").At(Align::TopLeft, {Theme::kMargin, kBelowHudButtons + 120});
    panel->graphicColor = Theme::kPanel;
    auto list = Column(panel, 6).Width(248);
    Label(list, "<icon=flag_checkered> RACE").Tint(Theme::kAccent);
    Divider(list);
    // The labels are stored from the top down, so the index in DisplayText is the place in the
    // race.
    for (int row = 0; row < rows; ++row) board.DisplayText.push_back(Label(list, "").Height(40));

    board.caller = Child<ParticleText>(root, "Caller").At(Align::Centre, {0, 290});
    board.caller->style.size = 170;
    board.caller->style.shadowColor = kBlack.WithAlpha(0.75f);
    board.caller->lifetime = 0.95f;
    board.caller->drift = {0, 0.2f, 0};
    board.theAnimator = AddCountdown(board);
    return board;
}

}  // namespace Vrell::Content
