#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// One thing a finger did. Positions are screen pixels, from the bottom left.
struct TouchEvent {
    enum class Phase { Down, Move, Up, Cancel };

    int finger = 0;
    Phase phase = Phase::Down;
    Vec2 position{0, 0};
};

/// The fingers and keys, as this frame sees them. The mouse is a finger. Keys go by lower-case names: "a", "backspace",
/// "return", "escape", "left".
class Input {
public:
    static constexpr int kMouseFinger = -1;

    static Input& Get();
    /// Whether a keyboard has a key of that name, in any case.
    static bool IsKeyName(const std::string& name);

    bool KeyPressed(std::string_view key) const { return pressed.contains(key); }  ///< In this frame.
    bool KeyHeld(std::string_view key) const { return held.contains(key); }
    bool KeyReleased(std::string_view key) const { return released.contains(key); }
    const std::string& TypedText() const { return current.text; }

    const std::vector<TouchEvent>& Touches() const { return current.touches; }  ///< This frame's, in order.
    bool PointerPressed() const { return pointerPressed; }                      ///< A finger came down in this frame.
    Vec2 PointerPosition() const { return pointer; }                            ///< Of the latest finger, or the mouse.
    float Wheel() const { return current.wheel; }                               ///< Notches this frame; up is positive.

    // What the platform reports. The next frame sees it.
    void PushTouch(TouchEvent event);
    void PushKey(std::string key, bool down);
    void PushText(std::string_view text) { next.text += text; }
    void PushWheel(float notches) { next.wheel += notches; }
    void CancelFinger(int finger);
    void ReleaseAll();
    const std::set<int>& FingersDown() const { return fingersDown; }

    void BeginFrame();

private:
    using Keys = std::set<std::string, std::less<>>;

    struct Events {
        std::vector<TouchEvent> touches;
        std::vector<std::pair<std::string, bool>> keys;
        std::string text;
        float wheel = 0;
    };

    Events next, current;
    Keys pressed, held, released;
    std::set<int> fingersDown;
    Vec2 pointer{0, 0};
    bool pointerPressed = false;
};

}  // namespace engine
