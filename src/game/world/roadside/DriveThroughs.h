#pragma once

#include "engine/scene/Template.h"

namespace Engine {
class Text;
}

namespace Vrell {

/// A trigger that acts once, when the player's vehicle enters it, and is then switched off.
class DriveThrough : public Engine::Component {
protected:
    virtual void OnPlayerPassed() = 0;
    void OnColliderEntered(Engine::Collider& other) override;
};

/// Checks the speed or else the seat belt, and fines or rewards the driver.
class CheckPost : public DriveThrough {
public:
    bool checkSpeed = false;
    bool checkSeatBelt = false;
    Engine::Ref<Engine::Text> textToset;  ///< The sign.
    int speedLimit = 60;                  ///< km/h.

    /// Takes the first text on or below its object for the sign.
    void FindComponent();

protected:
    void OnFirstFrame() override;
    void OnPlayerPassed() override;
};

/// A pickup. It is of the first kind whose flag is set.
class BonusItems : public DriveThrough {
public:
    bool isMoney = false;
    bool isFuel = false;
    bool isService = false;
    int moneyToGive = 100;
    float fuelToGive = 20;  ///< Litres.
    // Each is optional, and appears where the pickup was.
    Engine::Template particleEffectMoney;
    Engine::Template particleEffectFuel;
    Engine::Template particleEffectService;

    /// For a button: a fixed splash of fuel, which does not use the pickup up.
    void FuelOnButton();

protected:
    void OnPlayerPassed() override;

private:
    void Show(const Engine::Template& effect) const;
};

}  // namespace Vrell
