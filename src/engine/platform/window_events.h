#pragma once

#include <SDL.h>

namespace engine {

/// Passes one of SDL's events on to `Input`, or to the engine's focus and quit signals.
void DeliverWindowEvent(const SDL_Event& event, SDL_Window& window);

}  // namespace engine
