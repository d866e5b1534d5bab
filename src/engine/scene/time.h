#pragma once

namespace engine {

/// The clock of the world that is running, in seconds.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;

    static float Delta();      ///< This frame's scaled time; `kPhysicsStep` inside a physics step.
    static float RealDelta();  ///< This frame's time, whatever the scale.
    static float Now();        ///< Scaled time since launch.
    static float RealNow();    ///< Unscaled time since launch.
    static int FrameCount();

    static float Scale();
    static void SetScale(float scale);  ///< Takes effect from the next frame.
};

}  // namespace engine
