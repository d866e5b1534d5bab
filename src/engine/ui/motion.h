#pragma once

// Small movements that make a screen lively. They run in real time, so they carry on while the game is stopped.

#include "engine/ui/element.h"

namespace engine {

/// Slides and fades a branch in each time it is shown. Only the picture moves: it can be touched in place at once.
class Entrance : public Element {
public:
    Vec2 from{0, -90};  ///< In canvas units.
    float seconds = 0.25f;

    void Influence(Surroundings& surroundings) const override;

protected:
    void OnEnable() override;

private:
    double shownAt = 0;
};

/// Turns its object steadily.
class Spin : public Component {
public:
    float degreesPerSecond = -12;

private:
    void OnFrame() override;
};

/// Swells and shrinks its object about a scale of 1.
class Pulse : public Component {
public:
    float amount = 0.05f;
    float seconds = 1;  ///< For one beat.

private:
    void OnFrame() override;
};

}  // namespace engine
