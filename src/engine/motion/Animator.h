#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// Plays one named state at a time. Content says what the states look like and which parameter values lead to them;
/// game code only sets parameters or names a state.
///
///     animator.AddState({.name = "Sweep", .seconds = 1.2f, .loop = true, .pose = [arm](float t) { ... }});
///     animator.When("Wiping", 1, "Sweep");
class Animator : public Component {
public:
    /// Poses are in place before any other late hook.
    static constexpr int kExecutionOrder = -1000;

    struct State {
        std::string name;
        float seconds = 1;
        bool loop = false;
        /// Places things for a time in 0..1. A state that does not loop ends with one call for 1.
        std::function<void(float)> pose{};
        /// Before the first pose: the place to note where things stand, to move on from there.
        std::function<void()> onEnter{};
        std::string next{};  ///< Follows when this one is over.
    };

    float speed = 1;
    bool unscaledTime = false;
    std::string defaultState;  ///< Played on enabling, unless another has been by then.

    void AddState(State state);
    /// Leads from any state to `state` when the parameter takes this value. A bool is 0 or 1.
    void When(std::string parameter, int value, std::string state);
    void WhenTriggered(std::string trigger, std::string state);

    void SetInteger(const std::string& parameter, int value);
    void SetBool(const std::string& parameter, bool value) { SetInteger(parameter, value ? 1 : 0); }
    /// Starts its state from the beginning, even when that is the current one.
    void SetTrigger(std::string_view trigger);
    int GetInteger(const std::string& parameter) const;
    bool GetBool(const std::string& parameter) const { return GetInteger(parameter) != 0; }

    /// Poses at once and plays on from there. An unknown state is a warning.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Empty before the first state.
    std::string_view CurrentState() const;
    /// In 0..1.
    float NormalizedTime() const { return time; }

protected:
    void OnEnable() override;
    void OnLateFrame() override;

private:
    struct Transition {
        std::string parameter;
        std::optional<int> value;  ///< None for a trigger.
        std::string state;
    };

    const Transition* FindTransition(std::string_view parameter, std::optional<int> value) const;
    void Pose(float normalizedTime);

    std::map<std::string, State, std::less<>> states;
    std::vector<Transition> transitions;
    std::map<std::string, int> parameters;
    const State* current = nullptr;
    float time = 0;
};

}  // namespace Engine
