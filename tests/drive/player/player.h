#pragma once

#include "drive/player/hop_model.h"
#include "drive/player/senses.h"

namespace drive {

/// The built-in player: it touches the two hop buttons on the screen, and nothing else.
class Player {
public:
    Senses senses;

    /// Whether a dialog or an advert waits for an answer, or the menu shows.
    static bool IsInterrupted();

    /// Call before each frame.
    void Act();
    void LetGo();

private:
    void Press(Hop hop);

    std::optional<Vec2> finger;
    float nextChoice = 0;
    float lastLeft = -1;
    float lastRight = -1;
    Vec2 stoodAt{0, 0};
    float stoodSince = 0;
};

}  // namespace drive
