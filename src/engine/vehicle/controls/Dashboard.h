#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Image;
class Text;

/// The drive and reverse selector of the player's vehicle.
class DashboardGearButton : public Component {
public:
    enum class Direction { Drive = 0, Reverse = 2 };

    Direction gearDirection = Direction::Drive;
    /// The vehicle travels the other way now, whoever chose that. Also raised on the first frame with a vehicle.
    Signal<Direction> directionChanged;

    /// Asks the vehicle for `gearDirection`.
    void ChangeGear();
    /// Asks for the direction that the vehicle is not in.
    void Toggle();

protected:
    void OnFrame() override;

private:
    int shownDirection = 0;
};

/// Shows the speed, gear and revs of the player's vehicle. Every part is optional.
class VehicleReadout : public Component {
public:
    Ref<Text> speedText;  ///< Whole km/h.
    Ref<Text> gearText;   ///< "R", "N" or the gear's number.
    Ref<Image> revsFill;

protected:
    void OnFrame() override;
};

/// Shows one of two objects, by whether the player has chosen to drive by touch or by keyboard.
class ControllerTypeSwitch : public Component {
public:
    Ref<SceneObject> touchOnly;
    Ref<SceneObject> keyboardOnly;

protected:
    void OnFrame() override;
};

}  // namespace Engine
