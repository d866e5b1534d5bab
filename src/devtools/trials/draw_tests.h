#pragma once

#include "foundation/game.h"

namespace Quorvan::Test {

enum class DrawType {
    DrawSector,
    DrawCircle,
    DrawRectangle,
    DrawRectangle2D,
    DrawSectorSolid,
    DrawCircleSolid,
    DrawRectangleSolid,
    DrawRectangleSolid2D,
    DrawSectorSolid2D,
};
DESCRIBE_ENUM(DrawType, DrawSector, DrawCircle, DrawRectangle, DrawRectangle2D, DrawSectorSolid, DrawCircleSolid,
              DrawRectangleSolid, DrawRectangleSolid2D, DrawSectorSolid2D)

/// One of the drawing tool's attack-range shapes, on an object.
class RangeShapeTrial : public Component {
public:
    DrawType drawType = DrawType::DrawSector;
    float distance = 0;
    float angle = 0;
    float radius = 0;
    float length = 0;
    float width = 0;
    Handle<SceneObject> go;

    void SetDrawType(DrawType type) { drawType = type; }

protected:
    void Draw() const;
};

/// Draws the shape on its own object, every frame.
class DrawTest : public RangeShapeTrial {
private:
    void OnStart() override { go = &Object(); }
    void OnFrame() override { Draw(); }
};

/// Draws the shape on a figure, to judge an attack's range against it. It has no solid 2D sector.
class DebugDistanceAngle : public RangeShapeTrial {
public:
    Handle<Animator> animator;
    std::string modelName;  ///< A template, which becomes `go`.
    std::string animationName;
    float time = 0;

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Quorvan::Test
