/*
 * Plays the game with random input from a seed, looking for exceptions and for screens that leave
 * the player nothing to touch. RunMonkey starts the game and a Monkey, which repeats one random
 * action at a time, notes the view on top, and checks for a dead end until its time is up. What it
 * gathered is then printed as one JSON object, even when an exception cut the run short.
 */
#include "tools/playtest/commands/Monkey.h"

#include <array>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/widgets/Selectable.h"
#include "game/catalogue/OJX.h"
#include "game/views/GlobalViewStack.h"
#include "tools/playtest/driver/GameRun.h"

using namespace Engine;

namespace Playtest {
namespace {

/// Game seconds with nothing that a pointer can reach before a screen counts as a dead end. The start sequence's
/// longest cover lasts about five.
constexpr float kDeadEndSeconds = 60;

// These are held for up to three seconds, as for driving, while the other keys are just pressed.
constexpr std::array kDrivingKeys{Key::Up, Key::Down, Key::Left, Key::Right, Key::W,
                                  Key::A,  Key::S,    Key::D,    Key::Space};
constexpr std::array kOtherKeys{Key::Escape, Key::Enter, Key::Tab, Key::Backspace, Key::C, Key::R,
                                Key::Q,      Key::E,     Key::N,   Key::U,         Key::J, Key::H,
                                Key::F,      Key::I,     Key::B,   Key::Z,         Key::X, Key::V};
/// Typed as they stand; the markup and the long run try the fields' handling of text.
constexpr std::array kTexts{"a",           "Zed",         "42",
                            "<b>bold</b>", "<icon=home>", "{0}",
                            "ÅÄÖ ß",       "   ",         "a name much longer than any field has room for"};

/// The template's name without its folder.
std::string ViewName(const Vrell::UI::BaseView& view) {
    const std::string& name = view.Owner().name;
    // Without a slash, rfind gives npos, and adding one wraps it to 0, so the whole name is kept.
    return name.substr(name.rfind('/') + 1);
}

class Monkey {
public:
    Monkey(const MonkeyOptions& options, GameRun& run) : random(options.seed), game(run), player(run.GetPlayer()) {
        Scenes::loaded.Subscribe([this](Scene* scene, LoadMode) {
            if (scene->buildIndex >= Vrell::OJX::CAREER_GAMESCENE_INDEX) ++levelsStarted;
        });
    }

    /// Answers whether the run ended without a dead end.
    bool Play(float seconds) {
        game.Enter(Vrell::OJX::STARTINGSCENE_INDEX);
        const float end = Time::RealNow() + seconds;
        // The time is checked between actions, so the last one may run past the end.
        while (Time::RealNow() < end) {
            Act();
            if (DeadEnd()) return false;
        }
        return true;
    }

    std::set<std::string> views;
    int levelsStarted = 0;
    std::string deadEnd;

private:
    Vec2 AnyPoint() {
        const glm::ivec2 size = Screen::Size();
        // Braces evaluate from left to right, so x is always drawn before y and a seed keeps
        // giving the same points.
        return {random.Range(0.0f, static_cast<float>(size.x)), random.Range(0.0f, static_cast<float>(size.y))};
    }

    // One roll picks the action, and each limit is the running total of the shares: 0.52 to 0.55
    // is a long press, at 3%. When no control can be reached, rolls below 0.45 fall through to a
    // tap at a random point, which then takes 52%.
    void Act() {
        const float roll = random.Value();
        const auto controls = Pointers::ReachableControls();
        if (roll < 0.45f && !controls.empty()) {
            player.Click(Hands::PointOn(*random.Pick(controls)));
        } else if (roll < 0.52f) {
            player.Click(AnyPoint());
        } else if (roll < 0.55f) {
            player.Press(AnyPoint());
            player.Wait(random.Range(0.3f, 3.0f));
            player.Release();
        } else if (roll < 0.63f) {
            player.Drag(AnyPoint(), AnyPoint());
        } else if (roll < 0.68f) {
            player.Type(random.Pick(kTexts));
        } else if (roll < 0.83f) {
            player.HoldKey(random.Pick(kDrivingKeys), random.Range(0.1f, 3.0f));
        } else if (roll < 0.90f) {
            player.Press(random.Pick(kOtherKeys));
        } else if (roll < 0.93f) {
            // As when the player switches to another program for a moment.
            game.GetRuntime().SetPaused(true);
            player.Frames(random.Range(1, 5));
            game.GetRuntime().SetPaused(false);
        } else if (roll < 0.97f) {
            player.Frames(random.Range(1, 150));
        } else {
            // A slow machine, or one that was busy for a moment.
            for (int frame = random.Range(1, 10); frame > 0; --frame) game.GetRuntime().Step(random.Range(0.05f, 0.5f));
        }
        Look();
    }

    // Looks once after each action, so a view that opens and closes within one action is not
    // recorded. The set keeps each name once and in order.
    void Look() {
        const auto* stack = Vrell::UI::GlobalViewStack::Instance();
        if (const auto* top = stack ? stack->top() : nullptr) views.insert(ViewName(*top));
    }

    bool DeadEnd() {
        // Any reachable control restarts the count, so the sixty seconds must pass without one
        // being seen after any action.
        if (!Pointers::ReachableControls().empty()) {
            stuckSince = Time::RealNow();
            return false;
        }
        if (Time::RealNow() - stuckSince < kDeadEndSeconds) return false;
        const auto* stack = Vrell::UI::GlobalViewStack::Instance();
        const auto* top = stack ? stack->top() : nullptr;
        // Names the view on top to show where the run got stuck, or says that there was none.
        deadEnd = top ? ViewName(*top) : "no screen";
        return true;
    }

    Random random;
    GameRun& game;
    Player& player;
    float stuckSince = 0;
};

}  // namespace

bool RunMonkey(const MonkeyOptions& options) {
    GameRun game({.dataFolder = options.dataFolder, .seed = options.seed});
    // The daily rewards follow the calendar, so one seed must always see the same day.
    WallClock::Set(WallClock::Parse("2026-06-01 12:00:00", "%Y-%m-%d %H:%M:%S").value());

    // Made outside the try block, so that its views and counts survive an exception and still
    // reach the report.
    Monkey monkey(options, game);
    std::string escaped;
    bool finished = false;
    try {
        finished = monkey.Play(options.minutes * 60);
    } catch (const std::exception& failure) {
        escaped = failure.what();
    }
    // An exception that ended the run is added to those logged: two logged and one escaped make
    // three.
    nlohmann::ordered_json report{{"seed", options.seed},
                                  {"views", monkey.views},
                                  {"levels_started", monkey.levelsStarted},
                                  {"errors", Log::ErrorCount()},
                                  {"exceptions", Log::ExceptionCount() + (escaped.empty() ? 0 : 1)}};
    if (!monkey.deadEnd.empty()) report["dead_end"] = monkey.deadEnd;
    fmt::print("{}\n", report.dump());
    if (!escaped.empty()) fmt::print(stderr, "haulmere-playtest: {}\n", escaped);
    // Logged errors are reported but do not fail the run. A dead end or an exception does.
    return finished && report["exceptions"] == 0;
}

}  // namespace Playtest
