/*
 * Sorts SDL's events into touches, keys, wheel, text, focus and quit. Mouse and finger positions
 * both become a share of the window, and `PushTouch` turns that share into screen pixels, so
 * `Input` gets both as the same kind of touch.
 */
#include "engine/platform/window_events.h"

#include <cctype>
#include <climits>

#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

using Phase = TouchEvent::Phase;

/// `share` runs from 0 to 1 across and down the window.
void PushTouch(int finger, Phase phase, Vec2 share) {
    const Screen& screen = Screen::Get();
    Input::Get().PushTouch({finger, phase, screen.FromWindow(share * Vec2(screen.WindowSize()))});
}

void PushMouse(Phase phase, Vec2 point, SDL_Window& window) {
    Vec2Int size;
    SDL_GetWindowSize(&window, &size.x, &size.y);
    // SDL gives mouse positions in window units, which can be larger than pixels on a dense
    // display. Dividing by the size in the same units allows for that: 270 of 540 is 0.5, which
    // becomes 540 in a window 1080 pixels wide.
    PushTouch(Input::kMouseFinger, phase, point / Vec2(size));
}

void PushFinger(Phase phase, const SDL_TouchFingerEvent& finger) {
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touch pad moves the mouse.
    // SDL's finger ids have 64 bits; the mask keeps the low 31, so the number fits an `int` and is
    // not negative.
    PushTouch(static_cast<int>(finger.fingerId & INT_MAX), phase, {finger.x, finger.y});
}

void PushKey(const SDL_KeyboardEvent& key) {
    if (key.repeat != 0) return;
    std::string name = SDL_GetKeyName(key.keysym.sym);
    // "Left Shift" becomes "left shift". `tolower` is undefined for a negative `char`, hence the
    // inner cast.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    Input::Get().PushKey(std::move(name), key.state == SDL_PRESSED);
}

}  // namespace

void DeliverWindowEvent(const SDL_Event& event, SDL_Window& window) {
    switch (event.type) {
        case SDL_QUIT: Engine::Get().RequestQuit(); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::Get().SetFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Engine::Get().SetFocus(false);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            PushMouse(event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up, {event.button.x, event.button.y},
                      window);
            break;
        // Sent whether or not a button is held.
        case SDL_MOUSEMOTION: PushMouse(Phase::Move, {event.motion.x, event.motion.y}, window); break;
        case SDL_MOUSEWHEEL: Input::Get().PushWheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN: PushFinger(Phase::Down, event.tfinger); break;
        case SDL_FINGERMOTION: PushFinger(Phase::Move, event.tfinger); break;
        case SDL_FINGERUP: PushFinger(Phase::Up, event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: PushKey(event.key); break;
        case SDL_TEXTINPUT: Input::Get().PushText(event.text.text); break;
        default: break;
    }
}

}  // namespace engine
