/*
 * A state machine driven by parameters, triggers and time. Setting a parameter or trigger looks up
 * a transition and plays its state; OnLateFrame then advances the normalized time, poses, and
 * moves on to the next state at the end. All posing goes through Pose, which wraps or clamps the
 * time first.
 */
#include "engine/motion/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Maths.h"
#include "engine/scene/Time.h"

namespace Engine {

void Animator::AddState(State state) {
    State& slot = states[state.name];
    // Adding a name again overwrites the state in place. Map entries don't move, so current stays
    // valid.
    slot = std::move(state);
}

void Animator::When(std::string parameter, int value, std::string state) {
    transitions.push_back({std::move(parameter), value, std::move(state)});
}

void Animator::WhenTriggered(std::string trigger, std::string state) {
    transitions.push_back({std::move(trigger), std::nullopt, std::move(state)});
}

void Animator::SetInteger(const std::string& parameter, int value) {
    const auto [entry, isNew] = parameters.try_emplace(parameter, value);
    // Only a change of value can lead to a transition, but the first setting counts as one, even
    // to 0.
    if (!isNew && std::exchange(entry->second, value) == value) return;
    const Transition* transition = FindTransition(parameter, value);
    if (transition && transition->state != CurrentState()) Play(transition->state);
}

void Animator::SetTrigger(std::string_view trigger) {
    if (const Transition* transition = FindTransition(trigger, std::nullopt)) Play(transition->state);
}

int Animator::GetInteger(const std::string& parameter) const {
    const auto found = parameters.find(parameter);
    return found == parameters.end() ? 0 : found->second;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const auto found = states.find(state);
    if (found == states.end()) {
        Log::Warning("The animator of {} has no state \"{}\".", Name(), state);
        return;
    }
    current = &found->second;
    if (current->onEnter) current->onEnter();
    Pose(normalizedTime);
}

std::string_view Animator::CurrentState() const {
    return current ? std::string_view(current->name) : std::string_view();
}

void Animator::OnEnable() {
    // Enabling again keeps the state and time reached before.
    if (!current && !defaultState.empty()) Play(defaultState);
}

void Animator::OnLateFrame() {
    const float seconds = speed * (unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    if (!current || seconds == 0) return;
    // A finished state is not posed again unless time runs backwards. With a length of 2 seconds,
    // a step of 0.5 takes 0.9 to 1.15, which becomes 1, or 0.15 when looping. A length of zero
    // goes straight to the end.
    if (time < 1 || seconds < 0) Pose(current->seconds > 0 ? time + seconds / current->seconds : 1);
    // Clamping yields exactly 1, so the comparison is reliable for a state that does not loop.
    if (time == 1 && !current->next.empty()) Play(current->next);
}

const Animator::Transition* Animator::FindTransition(std::string_view parameter, std::optional<int> value) const {
    const auto found = std::find_if(transitions.begin(), transitions.end(), [&](const Transition& transition) {
        // The first match in order of adding wins. An empty value equals only another empty one,
        // so triggers and integers may share a name.
        return transition.parameter == parameter && transition.value == value;
    });
    return found == transitions.end() ? nullptr : &*found;
}

void Animator::Pose(float normalizedTime) {
    time = current->loop ? normalizedTime - std::floor(normalizedTime) : Clamp01(normalizedTime);
    if (current->pose) current->pose(time);
}

}  // namespace Engine
