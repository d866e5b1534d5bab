#pragma once

#include "foundation/game.h"

namespace Quorvan {

struct TransformExtension {
    /// Points the object's right axis along `_dir` turned by `_angle` degrees about `_axi`.
    static void SetRotate_2D(SceneObject& _trs, float _angle, Vec3 _axi, Vec3 _dir);
    /// A child of that name or path, or else the first found by the same rule under each child in turn.
    static SceneObject* FindChild(const SceneObject& trans, std::string_view goName);
};

}  // namespace Quorvan
