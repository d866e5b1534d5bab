#pragma once

#include "engine/timing/routine.h"
#include "engine/timing/tween.h"
#include "foundation/game.h"

namespace Quorvan::Test {

/// Plays one animator state whenever A is pressed.
class AnimatorTest : public Component {
public:
    Handle<Animator> ani;
    int targetId = 0;

private:
    void OnStart() override;
    void OnFrame() override;
};

/// Plays sounds and music through the engine's audio service.
class AudioTest : public Component {
private:
    void OnStart() override;
};

/// A sequence that is built once and restarted: `Test` logs the time now, and again `interval` seconds later.
class TweenSmokeTest : public Component {
public:
    float interval = 0;

    void Test();

private:
    void OnStart() override;

    Tween tw;
};

/// Routines that wait for one another. It logs the time after 0, 1, 3, 4 and again 4 seconds.
class IeTest : public Component {
public:
    bool isContinue = false;

private:
    void OnStart() override;

    Routine IeT1();
    static Routine IeT2();
    Routine IeT3();
};

}  // namespace Quorvan::Test
