/*
 * Breaks the child widgets into lines, then places the lines from the top down. `RequestArrange`
 * queues the group with `Interface`, whose `Settle` calls `Arrange`; a direct call does the same
 * work at once.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/register_component.h"
#include "engine/scene/world.h"
#include "engine/ui/interface.h"

namespace engine {

DESCRIBE_ENUM(LayoutFlow, Row, Column, Grid)
REGISTER_COMPONENT(LayoutGroup, Component, flow, columns, spacing, padding, align, fitContent);

void LayoutGroup::Arrange() {
    const std::vector<Line> lines = BreakIntoLines();
    // Starting one gap below zero cancels the first line's gap: two lines of 30 with a spacing of
    // 10 make 70.
    Vec2 content(0, lines.empty() ? 0 : -spacing.y);
    for (const Line& line : lines) content = {std::max(content.x, line.size.x), content.y + spacing.y + line.size.y};

    Widget& own = GetWidget();
    if (fitContent) {
        const int axis = flow == LayoutFlow::Row ? 0 : 1;
        Vec2 fitted = own.Size();
        fitted[axis] = (content + padding.min + padding.max)[axis];
        own.SetSize(fitted);
    }

    // Read after the fitting above, so that it uses the new size.
    const Rect area{own.LocalRect().min + padding.min, own.LocalRect().max - padding.max};
    // An alignment of 1 puts the top line at the area's top, and 0 rests the last line on its
    // bottom.
    float top = area.min.y + (area.Size().y - content.y) * align.point.y + content.y;
    for (const Line& line : lines) {
        float left = area.min.x + (area.Size().x - line.size.x) * align.point.x;
        for (Widget* widget : line.widgets) {
            widget->PlaceCorner({left, top - line.size.y + (line.size.y - widget->Size().y) * align.point.y});
            left += widget->Size().x + spacing.x;
        }
        top -= line.size.y + spacing.y;
    }
}

void LayoutGroup::RequestArrange() {
    if (isWaiting || !IsRunning() || GetWorld().IsClosing()) return;
    // `Settle` clears this only after `Arrange` returns, so requests that the group's own resizing
    // raises meanwhile are dropped.
    isWaiting = true;
    GetWorld().Get<Interface>().AwaitArrange(*this);
}

std::vector<LayoutGroup::Line> LayoutGroup::BreakIntoLines() const {
    std::vector<Line> lines;
    for (const SceneObject* child : Object().Children()) {
        Widget* widget = child->IsActiveSelf() ? child->Get<Widget>() : nullptr;
        if (!widget || widget->ignoresLayout) continue;
        // The first widget always gets a line, even one too wide for the group.
        if (lines.empty() || !HasRoom(lines.back(), *widget)) lines.push_back({.size = {-spacing.x, 0}});
        Line& line = lines.back();
        line.widgets.push_back(widget);
        line.size = {line.size.x + spacing.x + widget->Size().x, std::max(line.size.y, widget->Size().y)};
    }
    return lines;
}

bool LayoutGroup::HasRoom(const Line& line, const Widget& next) const {
    if (flow != LayoutFlow::Grid) return flow == LayoutFlow::Row;
    if (columns > 0) return std::ssize(line.widgets) < columns;
    // A grid fits only its height, so this width doesn't depend on the outcome. With 180 inside
    // the padding, a line of 110, a gap of 10 and a widget of 60 just fit.
    return line.size.x + spacing.x + next.Size().x <= GetWidget().Size().x - padding.min.x - padding.max.x;
}

}  // namespace engine
