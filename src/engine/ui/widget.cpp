/*
 * Places rectangles relative to the rectangles of their parents, and decodes the anchors,
 * alignments and insets that content writes. A widget's size is the anchored part of its parent
 * plus `beyondAnchor`; its position is `anchorPoint` plus an offset. `OnLoaded` derives these from
 * content once, parents first. After that `Resize` and `FollowAnchor` call each other down the
 * tree, so a change of size reaches the placed widgets below.
 */
#include "engine/ui/widget.h"

#include <array>
#include <glm/common.hpp>

#include "engine/scene/register_component.h"
#include "engine/ui/element.h"
#include "engine/ui/layout_group.h"

namespace engine {

REGISTER_COMPONENT(Widget, Component, anchor, pivot, at, size, margin, ignoresLayout);

namespace {

struct AnchorName {
    std::string_view name;
    Anchor anchor;
};

const AnchorName kAnchorNames[] = {
    {"centre", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"top_left", {{0, 1}, {0, 1}}},
    {"top_right", {{1, 1}, {1, 1}}},          {"bottom_left", {{0, 0}, {0, 0}}},
    {"bottom_right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
    {"fill_top", {{0, 1}, {1, 1}}},           {"fill_bottom", {{0, 0}, {1, 0}}},
    {"fill_left", {{0, 0}, {0, 1}}},          {"fill_right", {{1, 0}, {1, 1}}},
    {"fill_width", {{0, 0.5f}, {1, 0.5f}}},   {"fill_height", {{0.5f, 0}, {0.5f, 1}}},
};

std::array<float, 4> FourNumbers(const Node& node) {
    const std::vector<Node>& items = node.AsList();
    if (items.size() != 4) node.Fail("expected four numbers");
    return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items[3].AsFloat()};
}

}  // namespace

void Anchor::Decode(const Node& node, DecodeContext& context) {
    if (node.IsScalar()) {
        const auto named = std::ranges::find(kAnchorNames, node.AsText(), &AnchorName::name);
        if (named == std::end(kAnchorNames)) node.Fail("expected a place such as centre, top, bottom_left or fill");
        *this = named->anchor;
    } else if (node.AsList().size() == 2) {
        engine::Decode(node, min, context);
        max = min;
    } else {
        const auto [minX, minY, maxX, maxY] = FourNumbers(node);
        *this = {{minX, minY}, {maxX, maxY}};
    }
}

void Alignment::Decode(const Node& node, DecodeContext& context) {
    Anchor place;
    place.Decode(node, context);
    // Stretching names such as `fill` are refused here, because their corners differ.
    if (place.min != place.max) node.Fail("expected one point, such as centre, top or [0.5, 1]");
    point = place.min;
}

void Insets::Decode(const Node& node, DecodeContext&) {
    if (node.IsScalar()) {
        min = max = Vec2(node.AsFloat());
    } else {
        // Content goes round from the left while the fields pair left with bottom: `[1, 2, 3, 4]`
        // gives min (1, 4) and max (3, 2).
        const auto [left, top, right, bottom] = FourNumbers(node);
        *this = {{left, bottom}, {right, top}};
    }
}

Vec2 Widget::AnchoredPosition() const {
    return ToVec2(Object().LocalPosition()) - anchorPoint;
}

void Widget::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition(ToVec3(anchorPoint + position, Object().LocalPosition().z));
}

void Widget::SetSize(Vec2 newSize) {
    // Loading later would overwrite the new size with the one from content.
    OnLoaded();
    // Kept as a difference so that stretching goes on: 250 in an area of 300 stores -50, and
    // becomes 350 when the area grows to 400.
    beyondAnchor = newSize - AnchorArea().Size();
    Resize(newSize);
}

Rect Widget::WorldRect() const {
    const Rect local = LocalRect();
    const Placement& placement = Object().WorldPlacement();
    const Vec2 half = local.Size() / 2.f;
    // Each turned side adds its absolute share to both world axes: a box of 100 by 40 turned by 90
    // degrees reaches 20 and 50 from its centre.
    const Vec2 reach = glm::abs(Vec2(placement.axes[0])) * half.x + glm::abs(Vec2(placement.axes[1])) * half.y;
    return Rect::Around(placement.Apply(local.Centre()), 2.f * reach);
}

void Widget::PlaceCorner(Vec2 corner) {
    // The corner lies at `LocalRect().min` from the pivot, so a centred pivot on a width of 100
    // goes 50 to the right of it. `anchorPoint` is taken off because the setter adds it.
    SetAnchoredPosition(corner - LocalRect().min - anchorPoint);
}

void Widget::OnLoaded() {
    if (isPlaced) return;
    isPlaced = true;
    // `AnchorArea` reads the parent's extent, which must be settled first.
    if (Widget* parent = ParentWidget()) parent->OnLoaded();

    Vec2 offset = at;
    beyondAnchor = size;
    for (const int axis : {0, 1}) {
        if (anchor.min[axis] == anchor.max[axis]) continue;
        beyondAnchor[axis] = -margin.min[axis] - margin.max[axis];
        // With margins of 10 left and 30 right in a parent of 200, the width is 160 and a centred
        // pivot moves by -10, to 90.
        offset[axis] += Lerp(margin.min[axis], -margin.max[axis], pivot.point[axis]);
    }
    // `anchorPoint` is still zero here, so the offset is added to the position that the transform
    // already had.
    SetAnchoredPosition(AnchoredPosition() + offset);
    FollowAnchor();
}

void Widget::OnCreate() {
    OnLoaded();
}

void Widget::OnParentChanged() {
    if (!isPlaced) return;
    // Between two widgets the transform and extent stay, and only the numbers relative to the new
    // parent are worked out again. Coming from or going to a parent without a widget, it follows
    // its anchor instead.
    if (hasParentWidget && ParentWidget()) {
        const Rect area = AnchorArea();
        anchorPoint = area.min + area.Size() * pivot.point;
        beyondAnchor = extent - area.Size();
    } else {
        FollowAnchor();
    }
}

Widget* Widget::ParentWidget() const {
    return Object().Parent() ? Object().Parent()->Get<Widget>() : nullptr;
}

Rect Widget::AnchorArea() const {
    const Widget* parent = ParentWidget();
    const Rect whole = parent ? parent->LocalRect() : Rect();
    return {whole.min + whole.Size() * anchor.min, whole.min + whole.Size() * anchor.max};
}

void Widget::FollowAnchor() {
    hasParentWidget = ParentWidget() != nullptr;
    const Rect area = AnchorArea();
    // Read before `anchorPoint` changes and written back after, so the offset stays and the widget
    // moves with its anchor.
    const Vec2 anchored = AnchoredPosition();
    anchorPoint = area.min + area.Size() * pivot.point;
    SetAnchoredPosition(anchored);
    Resize(area.Size() + beyondAnchor);
}

void Widget::Resize(Vec2 newExtent) {
    // Margins wider than the parent give zero. `beyondAnchor` keeps the full difference, so the
    // widget reappears at the right size when the parent grows.
    newExtent = glm::max(newExtent, 0.f);
    if (newExtent == extent) return;
    extent = newExtent;
    for (SceneObject* child : Object().Children()) {
        Widget* widget = child->Get<Widget>();
        // A child not yet placed reads the extent when it loads.
        if (widget && widget->isPlaced) widget->FollowAnchor();
    }
    // The group on this object has a new room to fill, and the one on the parent has a child of
    // another size.
    for (const SceneObject* object : {&Object(), Object().Parent()}) {
        if (auto* group = object ? object->Get<LayoutGroup>() : nullptr) group->RequestArrange();
    }
}

}  // namespace engine
