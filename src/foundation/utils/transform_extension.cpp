/*
 * Turns an object by its right axis, and searches a scene tree by name.
 */
#include "foundation/utils/transform_extension.h"

namespace Quorvan {

void TransformExtension::SetRotate_2D(SceneObject& _trs, float _angle, Vec3 _axi, Vec3 _dir) {
    _trs.SetRight(RotationAbout(_axi, _angle) * _dir);
}

SceneObject* TransformExtension::FindChild(const SceneObject& trans, std::string_view goName) {
    if (SceneObject* child = trans.Child(goName)) return child;
    // One child's whole branch is searched before its next sibling's, so a deep match in the first
    // wins over a shallower one in the second.
    for (const SceneObject* child : trans.Children()) {
        if (SceneObject* found = FindChild(*child, goName)) return found;
    }
    return nullptr;
}

}  // namespace Quorvan
