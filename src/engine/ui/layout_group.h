#pragma once

#include <vector>

#include "engine/ui/element.h"

namespace engine {

enum class LayoutFlow { Row, Column, Grid };

/// Lines up its active child widgets in sibling order. They keep their own sizes.
///
/// It works once in a frame in which a child or a size has changed, and never while it is hidden or disabled.
class LayoutGroup : public Element {
public:
    LayoutFlow flow = LayoutFlow::Row;
    int columns = 0;  ///< Of a grid; 0 for as many as fit.
    Vec2 spacing{0, 0};
    Insets padding;
    Alignment align;
    bool fitContent = false;  ///< A row takes the width of its children; a column or grid, their height.

    /// Places the children now, for a caller that needs their positions within the frame.
    void Arrange();
    /// Has `Arrange` run before the frame is drawn.
    void RequestArrange();

protected:
    void OnEnable() override { RequestArrange(); }
    void OnChildrenChanged() override { RequestArrange(); }

private:
    friend class Interface;

    struct Line {
        std::vector<Widget*> widgets;
        Vec2 size{0, 0};
    };

    std::vector<Line> BreakIntoLines() const;
    bool HasRoom(const Line& line, const Widget& next) const;

    bool isWaiting = false;
};

}  // namespace engine
