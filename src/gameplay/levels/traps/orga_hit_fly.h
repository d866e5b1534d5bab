#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// The head of a hammer: it throws the hero along its right axis, without hurting him.
class Orga_HitFly_Hammer : public Component {
public:
    float force = 0;  ///< The speed he is given.

private:
    void OnOverlapBegin(Collider& other) override;
};

/// A hammer that wakes when the hero comes near, and from then on warns, punches out, draws back and rests.
class Orga_HitFly : public Component {
public:
    float pushForce = 500;
    float pushInterval = 2;  ///< Seconds of rest.
    float warningTime = 1.5f;
    float pushSpeed = 1;      ///< Of the push clip, going out,
    float popSpeed = -0.3f;   ///< and coming back.
    float maxLengthIdle = 1;  ///< Seconds at full stretch.
    Handle<Animator> ani;

private:
    void OnStart() override;
    void OnOverlapBegin(Collider& other) override;

    void PreparPush();
    void Push();
    void Pop();

    float pushClipLength = 0;
    Handle<Orga_HitFly_Hammer> hammer;
    bool isRun = false;
};

}  // namespace Quorvan
