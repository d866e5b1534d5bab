#pragma once

#include <map>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class Canvas;
class Control;
class Element;
class Interface;

/// Hands each finger to the frontmost control under it, and follows it until it is lifted. Points are screen pixels.
class TouchRouter {
public:
    /// What stops a finger at some point.
    struct Hit {
        Canvas* canvas = nullptr;
        Element* element = nullptr;
        Control* control = nullptr;  ///< The element itself, or the nearest control that it lies in.
    };

    explicit TouchRouter(Interface& owner) : owner(owner) {}

    /// Empty when nothing is there, or input is switched off.
    Hit HitAt(Vec2 point) const;
    void RouteFrame();
    /// Ends every press without a tap.
    void ReleaseAll();

private:
    struct Grip {
        Handle<Canvas> canvas;
        Handle<Control> control;
        Vec2 start{0, 0};

        bool Holds() const;
        Vec2 ToControl(Vec2 point) const;
    };

    void Press(int finger, Vec2 point);
    void Move(Grip& grip, Vec2 point);
    void Lift(int finger, Vec2 point);
    void Release(int finger);
    void Scroll(float notches, Vec2 point) const;

    Interface& owner;
    std::map<int, Grip> grips;  ///< By finger.
};

}  // namespace engine
