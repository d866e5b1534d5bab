#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// A platform that goes round a list of points. While the hero touches it he is its child, and so rides along.
class Orga_MovePlatform : public Component {
public:
    std::vector<Handle<SceneObject>> array_movePoint;
    float moveSpeed = 0;
    bool isNeedRest = false;  ///< It waits `restTime` seconds at each point.
    float restTime = 0;
    bool isTouchMove = false;  ///< It waits for the hero's first touch.

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;

    void HeadForNextPoint();
    void DropRider();

    Vec3 nextPos{0};
    bool isMove = true;
    std::size_t pointIndex = 0;
    Handle<SceneObject> trs_player;
};

}  // namespace Quorvan
