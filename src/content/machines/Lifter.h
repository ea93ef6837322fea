#pragma once

#include "content/machines/Cargo.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Signal.h"

namespace Vrell::Content {

/// The part of a machine's root that sees one load at a time from where it stands to its berth, and lights up both.
class Lifter : public Engine::Component {
public:
    /// Both the tag and the name, since the kinds of load go by one or the other.
    static constexpr const char* kClaw = "Claw";
    static constexpr const char* kLanding = "Landing";

    Engine::Ref<Engine::SceneObject> claw;
    Engine::Ref<Engine::AudioSource> latch;

    Engine::Signal<> pickedUp;
    Engine::Signal<> setDown;

    /// The load becomes a child of the berth, on its origin, when the player has brought it there.
    void Begin(Cargo& cargo, Engine::Transform& destination);

    bool IsCarrying() const { return isCarrying; }
    /// The load until it is picked up, and then its berth. Null between moves.
    Engine::Transform* Goal() const;
    /// Where the claw must get to, while there is a goal.
    Engine::Vec3 GoalPoint() const;
    /// Where a line that leads to the goal should begin.
    virtual Engine::Transform& Pointer() const { return claw->GetTransform(); }

protected:
    /// For the builder: a claw at that place, and the sound of it.
    void AddClaw(Engine::SceneObject& parent, const Engine::Vec3& position);

    /// The box that the claw must reach, in the load's space. The claw holds the load by its middle.
    virtual std::pair<Engine::Vec3, Engine::Vec3> GripOf(const Cargo& cargo) const = 0;
    /// Adds the component with which this machine's loads answer to claw and landing. `offset` leads from either of
    /// those to the load's origin.
    virtual Engine::Component& MakePickable(Cargo& cargo, const Engine::Vec3& offset) = 0;

    void OnFrame() override;

    Engine::Ref<Cargo> load;

private:
    void PickUp();
    void SetDown();

    Engine::Ref<Engine::Transform> berth;
    Engine::Ref<Engine::Component> pickable;
    Engine::Ref<Engine::SceneObject> seat;
    Engine::Ref<Engine::SceneObject> highlight;
    bool isCarrying = false;
};

}  // namespace Vrell::Content
