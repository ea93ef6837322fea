#pragma once

namespace Engine {

/// The selected gear, and what each gear makes of the engine. Speeds are shares of the vehicle's top speed.
class Gearbox {
public:
    static constexpr int kReverse = -1;
    static constexpr int kNeutral = 0;

    int Gear() const { return gear; }
    /// 1 or -1. Neutral keeps the last.
    int Direction() const { return direction; }
    bool IsShifting() const { return shiftSecondsLeft > 0; }

    /// The gear is clamped to those there are.
    void Select(int wanted);
    /// Lets time pass in a box of `gearCount` forward gears.
    void Advance(int gearCount, float seconds);
    /// Picks the forward gear that suits the speed.
    void ShiftAutomatically(float speed, float throttle);

    /// The speed at which the engine reaches its limit in the selected gear.
    float TopSpeed() const;

private:
    float TopSpeedOf(int forwardGear) const;

    int count = 6;
    int gear = 1;
    int direction = 1;
    float shiftSecondsLeft = 0;
};

}  // namespace Engine
