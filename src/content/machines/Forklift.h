#pragma once

#include "content/machines/Lifter.h"
#include "engine/vehicle/CarController.h"
#include "game/machines/ForkliftController.h"

namespace Vrell::Content {

/// A yard forklift that steers with its rear wheels. It is driven like any other vehicle.
class Forklift : public Lifter {
public:
    Engine::Ref<Engine::CarController> car;
    Engine::Ref<ForkliftController> controller;

    /// Inside a template or a scene builder.
    static Forklift& Build(Engine::SceneObject& root);

protected:
    std::pair<Engine::Vec3, Engine::Vec3> GripOf(const Cargo& cargo) const override;
    Engine::Component& MakePickable(Cargo& cargo, const Engine::Vec3& offset) override;
    void OnLateFrame() override;

private:
    Engine::Ref<Engine::Transform> innerMast;
};

}  // namespace Vrell::Content
