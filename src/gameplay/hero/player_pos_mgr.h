#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// The places on the hero that skills work from.
class PlayerPosMgr : public Component {
public:
    Handle<SceneObject> trs_grenadeFirePos;
};

}  // namespace Quorvan
