#pragma once

#include "foundation/game.h"

namespace engine {
class BoxCollider;
}  // namespace engine

namespace Quorvan {

/// Floor spikes that warn, spring out and sink back. Their clip turns the spikes' collider on and off.
class Orga_Spikes : public Component {
public:
    bool isAlwaysOpen = false;
    bool isIntervalTrigger = true;  ///< Once woken they keep cycling; otherwise each entry of the hero runs them once.
    float interval = 0;
    float continueTime = 0;  ///< Seconds that they stay out.
    float warningTime = 0;
    int hurNum = 0;
    Handle<Animator> ani;
    Handle<BoxCollider> spikesCol;

private:
    void OnStart() override;
    void OnOverlapBegin(Collider& other) override;

    void Prepar();
    void Open();
    void Close();

    bool isRun = false;
};

}  // namespace Quorvan
