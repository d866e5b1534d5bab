#pragma once

#include "engine/core/math.h"

namespace engine {

/// The part of the window that the game fills: all of it from 9:21 to 3:4, and between bars beyond.
///
/// Screen pixels count from its bottom left; window pixels from the window's top left.
class Screen {
public:
    static Screen& Get();

    Vec2Int Size() const { return size; }
    float Aspect() const { return static_cast<float>(size.x) / static_cast<float>(size.y); }
    Rect SafeArea() const;  ///< In screen pixels.

    Vec2Int WindowSize() const { return windowSize; }
    Vec2Int Margin() const { return (windowSize - size) / 2; }  ///< The width of the bars.
    Vec2 FromWindow(Vec2 windowPixel) const;
    Vec2 ToWindow(Vec2 screenPixel) const;

    void SetWindowSize(Vec2Int pixels);
    void SetUnsafeEdges(int top, int bottom);

    bool keepAwake = false;  ///< The display holds off the screen saver while this is set.

private:
    Vec2Int windowSize{540, 960};
    Vec2Int size{540, 960};
    int unsafeTop = 0;
    int unsafeBottom = 0;
};

}  // namespace engine
