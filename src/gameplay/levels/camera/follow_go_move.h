#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// Keeps its object where another is, without turning or scaling with it.
class FollowGoMove : public Component {
public:
    Handle<SceneObject> followTrs;

private:
    void OnFrame() override;
};

}  // namespace Quorvan
