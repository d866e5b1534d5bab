#pragma once

#include "foundation/game.h"

namespace engine {
class BoxCollider;
}  // namespace engine

namespace Quorvan {

/// A platform that fades away and comes back, for ever. It is solid until it has quite gone, and absent until it is
/// quite back.
class Orga_FadePlatform : public Component {
public:
    float showTime = 2;         ///< Seconds before it starts to fade.
    float fadeTime = 1;         ///< Seconds before it starts to return.
    bool isTouchStart = false;  ///< It waits for the hero's first touch.

private:
    void OnStart() override;
    void OnContactBegin(const Contact& contact) override;

    void StartCycle();
    void Vanish();
    void Fade(Color from, Color to, float delay, Action then);

    std::vector<Handle<SpriteRenderer>> array_platform;
    Handle<BoxCollider> boxCol;
    bool isRun = false;
};

}  // namespace Quorvan
