#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

/// Where frames are drawn: a window, or a picture in memory. It must not outlive the engine.
class Display {
public:
    /// A resizable window. Throws `std::runtime_error` when the machine has no display.
    static std::unique_ptr<Display> OpenWindow(const std::string& title, Vec2Int size);

    /// Needs no display, and costs nothing until it is drawn to. It is as large as `Screen` says the window is.
    static std::unique_ptr<Display> OpenOffscreen();

    virtual ~Display() = default;

    /// Hands what happened to the window to `Input`, `Screen` and the engine's focus and quit signals.
    virtual void PollEvents() = 0;

    /// Draws the main world, and the overlay over it, and shows the result. A window does not wait for a picture that
    /// was not prepared: it is made in the background and shown from a later frame on.
    virtual void Draw() = 0;

    /// Draws a frame into a PNG file. Throws `std::runtime_error` when it cannot be written.
    virtual void SaveScreenshot(const std::filesystem::path& file) = 0;

    virtual int DrawCalls() const = 0;  ///< Of the last frame drawn.
    /// Pictures that were made while a frame was drawn, because nothing had prepared them, since it opened.
    virtual int LatePictures() const = 0;
    /// The time that drawing has spent preparing pictures since the last call. It is no time that the game lived
    /// through: a frame that prepares comes under black.
    virtual double TakePreparingSeconds() = 0;
};

}  // namespace engine
