#pragma once

namespace Engine {

/// The state behind `Time`, which only the frame loop changes.
struct Clock {
    double game = 0;
    double real = 0;
    double owedToPhysics = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    long frame = 0;
    bool inPhysicsStep = false;

    void BeginFrame(float realSeconds);
    /// Takes one step's worth out of the time owed to physics, if there is that much.
    bool TakePhysicsStep();

    /// Whether a moment has come, allowing for the rounding of summed frame lengths.
    static bool Reached(double now, double moment) { return now + 1e-5 >= moment; }
};

}  // namespace Engine
