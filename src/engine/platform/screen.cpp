/*
 * Fits the game's area into the window and converts points between the two, flipping y on the way.
 */
#include "engine/platform/screen.h"

#include "engine/engine.h"

namespace engine {

Screen& Screen::Get() {
    return *Engine::Get().screen;
}

Rect Screen::SafeArea() const {
    return {Vec2(0, unsafeBottom), Vec2(size.x, size.y - unsafeTop)};
}

Vec2 Screen::FromWindow(Vec2 windowPixel) const {
    const Vec2 inside = windowPixel - Vec2(Margin());
    return {inside.x, static_cast<float>(size.y) - inside.y};
}

Vec2 Screen::ToWindow(Vec2 screenPixel) const {
    return Vec2(screenPixel.x, static_cast<float>(size.y) - screenPixel.y) + Vec2(Margin());
}

void Screen::SetWindowSize(Vec2Int pixels) {
    // The floor keeps both sides of `size` above zero, so `Aspect` can divide.
    constexpr int kSmallest = 16;
    windowSize = {std::max(pixels.x, kSmallest), std::max(pixels.y, kSmallest)};
    // A 400x1200 window gives 400x933, since 400 * 21 / 9 = 933; 1000x800 gives 600x800.
    size = {std::min(windowSize.x, windowSize.y * 3 / 4), std::min(windowSize.y, windowSize.x * 21 / 9)};
}

void Screen::SetUnsafeEdges(int top, int bottom) {
    unsafeTop = top;
    unsafeBottom = bottom;
}

}  // namespace engine
