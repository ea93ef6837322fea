#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "game/events/GameEvent.h"

// What the machines carry. Each load has a trigger on its object, hangs itself on the claw that touches it, and then
// settles on the destination that it touches. Positions are local to the new parent, and rotations are Euler angles.
namespace Vrell {

class Werk_Pickable;

/// On a claw or a machine above it: hears of its loads, and switches the scene for the length of a job.
class Werk_Controller : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> toOpen;   ///< Active during the job only.
    std::vector<Engine::Ref<Engine::SceneObject>> toClose;  ///< Active outside it only.
    Engine::Ref<Engine::Canvas> controllerCanvas;           ///< Optional; shown during the job.
    Engine::Ref<Engine::SceneObject> toPickup;

    Engine::Signal<> onStartOperation;
    Engine::Signal<> onCompleteOperation;
    Engine::Signal<> onPickupObject;
    Engine::Signal<> onDropObject;

    virtual void ObjectDropped(Werk_Pickable& /*load*/) { onDropObject.Raise(); }
    virtual void ObjectPicked(Werk_Pickable& /*load*/) { onPickupObject.Raise(); }
    virtual void Inititate();
    virtual void Inititate(Engine::Transform& toPick);
    virtual void CompleteTask();

private:
    void SetOperating(bool operating) const;
};

/// A load that reports to the `Werk_Controller` of its claw, if that has one.
class Werk_Pickable : public Engine::Component {
public:
    Engine::Signal<> onPickup;
    Engine::Signal<> onDrop;
    std::string tagOfClaw;
    std::string tagOfDestination;
    bool oneTimePickup = false;  ///< It has been picked up.
    Engine::Ref<Werk_Controller> controller;

    virtual void Dropped(Engine::Collider& other);
    virtual void PickedUp(Engine::Collider& other);
};

/// A pallet. It takes the tag off the forks and off its destination, so each serves one load until it is tagged again.
class ForkliftPickup : public Werk_Pickable {
public:
    Engine::Vec3 offsetPickup;
    Engine::Vec3 offsetDrop;
    Engine::Vec3 rotationPickup;
    Engine::Vec3 rotationDrop;

    /// Also hides the destination's mesh.
    void Dropped(Engine::Collider& other) override;
    void PickedUp(Engine::Collider& other) override;

protected:
    void OnColliderEntered(Engine::Collider& other) override;

private:
    bool isDelivered = false;
};

/// The load of a tower crane. It takes the tag off the claw, and replaces its destination under that one's parent.
class CranePickable : public Engine::Component {
public:
    std::shared_ptr<GameEvent> onPickup;  ///< Both are optional.
    std::shared_ptr<GameEvent> onDrop;
    std::string tagOfClaw;
    std::string tagOfDestination;
    Engine::Vec3 OffsetPlacement;
    Engine::Vec3 RotationPlacement;
    bool useTransform = false;  ///< The placement holds on the claw too, and not only at the destination.

protected:
    void OnColliderEntered(Engine::Collider& other) override;

private:
    void PickUp(Engine::SceneObject& claw);
    void Drop(Engine::SceneObject& destination);

    bool oneTimePickup = false;
};

/// A container for the port crane. It knows claw and destination by name, and hangs on the claw's "ContainerParent".
class PortCraneQDXPickable : public Engine::Component {
public:
    std::string objNameToCheckWhenPickup;
    Engine::Signal<> onPickedEvent;

    std::string objNameToCheckWhenDroped;
    Engine::Vec3 posSetWhenDroped;
    Engine::Vec3 rotSetWhenDroped;
    Engine::Signal<> onDropEvent;

    /// Puts a text on the objective display.
    static void showMsg(const std::string& msg);

protected:
    void OnColliderEntered(Engine::Collider& other) override;

private:
    bool isPicked = false;
    bool operationDone = false;
};

}  // namespace Vrell
