#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

struct DecodeContext;
struct Node;

/// A point of a rectangle, from (0, 0) at its bottom left to (1, 1) at its top right.
/// Content writes `[x, y]` or a name: `centre`, `left`, `top`, `bottom_right` and so on.
struct Alignment {
    Vec2 point{0.5f, 0.5f};

    void Decode(const Node& node, DecodeContext& context);
};

/// The part of its parent that a widget holds on to. On an axis where the two differ, it stretches with the parent.
/// Content writes an `Alignment`, `[minX, minY, maxX, maxY]`, `fill`, or `fill_top` and the like for a whole edge.
struct Anchor {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};

    void Decode(const Node& node, DecodeContext& context);
};

/// Distances inwards from the edges of a rectangle. Content writes one number or `[left, top, right, bottom]`.
struct Insets {
    Vec2 min{0, 0};  ///< Left and bottom.
    Vec2 max{0, 0};  ///< Right and top.

    void Decode(const Node& node, DecodeContext& context);
};

/// The rectangle of an interface object, in canvas units with y up.
///
/// The object's transform is the position of the pivot, so a widget can be moved and tweened like anything else. It
/// follows its anchor when the parent is resized. Moved from one widget to another, it keeps its size.
class Widget : public Component {
public:
    // What content writes; read once, on loading.
    Anchor anchor;
    Alignment pivot;
    Vec2 at{0, 0};    ///< The pivot's offset from the anchor.
    Vec2 size{0, 0};  ///< On the axes that do not stretch.
    Insets margin;    ///< On the axes that do.

    bool ignoresLayout = false;  ///< A layout group above leaves it where it is.

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const { return extent; }
    void SetSize(Vec2 newSize);
    /// The rectangle as seen from the pivot.
    Rect LocalRect() const { return {-pivot.point * extent, (1.f - pivot.point) * extent}; }
    /// The upright box around it in the world.
    Rect WorldRect() const;
    /// Moves it so that its bottom left corner lies at a point of its parent.
    void PlaceCorner(Vec2 corner);

protected:
    void OnLoaded() override;
    void OnCreate() override;
    void OnParentChanged() override;

private:
    Widget* ParentWidget() const;
    Rect AnchorArea() const;
    void FollowAnchor();
    void Resize(Vec2 newExtent);

    Vec2 extent{0, 0};
    Vec2 beyondAnchor{0, 0};  ///< How much larger it is than the anchored part of its parent.
    Vec2 anchorPoint{0, 0};   ///< Where an anchored position of zero lies in the parent.
    bool isPlaced = false;
    bool hasParentWidget = false;
};

}  // namespace engine
