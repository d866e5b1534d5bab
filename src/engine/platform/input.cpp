#include "engine/platform/input.h"

#include <SDL.h>

#include <utility>

#include "engine/engine.h"

namespace engine {

Input& Input::Get() {
    return *Engine::Get().input;
}

// The window names keys after what they type, which for every key that has a name is the name of its place too.
bool Input::IsKeyName(const std::string& name) {
    return name.size() == 1 || SDL_GetScancodeFromName(name.c_str()) != SDL_SCANCODE_UNKNOWN;
}

void Input::PushTouch(TouchEvent event) {
    if (event.phase == TouchEvent::Phase::Down) {
        // A second press of one finger means that its release was lost.
        if (!fingersDown.insert(event.finger).second) {
            next.touches.push_back({event.finger, TouchEvent::Phase::Cancel, event.position});
        }
    } else if (event.phase != TouchEvent::Phase::Move && fingersDown.erase(event.finger) == 0) {
        return;
    }
    next.touches.push_back(event);
}

void Input::PushKey(std::string key, bool down) {
    next.keys.emplace_back(std::move(key), down);
}

void Input::CancelFinger(int finger) {
    fingersDown.erase(finger);
    next.touches.push_back({finger, TouchEvent::Phase::Cancel, pointer});
}

void Input::ReleaseAll() {
    while (!fingersDown.empty()) CancelFinger(*fingersDown.begin());
    std::erase_if(next.keys, [](const auto& change) { return change.second; });
    for (const std::string& key : held) PushKey(key, false);
}

void Input::BeginFrame() {
    current = std::exchange(next, {});

    pressed.clear();
    released.clear();
    for (const auto& [key, down] : current.keys) {
        if (down && held.insert(key).second) pressed.insert(key);
        if (!down && held.erase(key) > 0) released.insert(key);
    }

    pointerPressed = false;
    for (const TouchEvent& touch : current.touches) {
        pointer = touch.position;
        pointerPressed |= touch.phase == TouchEvent::Phase::Down;
    }
}

}  // namespace engine
