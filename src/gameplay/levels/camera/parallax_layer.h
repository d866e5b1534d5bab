#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// A backdrop layer that goes part of the way with the camera, and so seems far off. It holds still for its first
/// 1.5 s, while the camera finds the room.
class ParallaxLayer : public Component {
public:
    float multiplier = 0;  ///< 0 stays with the room; 1 goes all the way with the camera.
    bool horizontalOnly = true;

private:
    void OnStart() override;
    void OnLateFrame() override;

    void TakeBearings();

    Handle<SceneObject> cameraTransform;
    Vec3 startCameraPos{0};
    Vec3 startPos{0};
    bool isReady = false;
};

}  // namespace Quorvan
