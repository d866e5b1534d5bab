/*
 * Opens a window or an offscreen picture and has a FramePainter draw frames into it through a
 * RenderDevice. The window version paints through the graphics driver if WindowDevice opens, and
 * otherwise into a MemoryDevice whose pixels it copies to the window's surface. Both versions take
 * the frame size from Screen; the window also reports its own size there when it polls events.
 * Screenshots repaint the frame and then read the pixels back from the device that was painted.
 */
#include "engine/platform/display.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

#include "engine/platform/memory_device.h"
#include "engine/platform/screen.h"
#include "engine/platform/window_device.h"
#include "engine/platform/window_events.h"
#include "engine/render/frame_painter.h"

namespace engine {
namespace {

constexpr int kSmallestWidth = 180;
constexpr int kSmallestHeight = 320;
constexpr float kLargestShareOfDesktop = 0.92f;

void Save(Bitmap picture, const std::filesystem::path& file) {
    if (!SavePng(std::move(picture), file.string()))
        throw std::runtime_error(fmt::format("{} could not be written: {}", file.string(), SDL_GetError()));
}

class OffscreenDisplay final : public Display {
public:
    void PollEvents() override {}

    void Draw() override {
        device.Resize(Screen::Get().WindowSize().x, Screen::Get().WindowSize().y);
        painter.Paint();
    }

    void SaveScreenshot(const std::filesystem::path& file) override {
        Draw();
        Save(device.ReadPixels(), file);
    }

    int DrawCalls() const override { return device.drawCalls; }
    int LatePictures() const override { return painter.LatePictures(); }
    double TakePreparingSeconds() override { return painter.TakePreparingSeconds(); }

private:
    MemoryDevice device;
    // Bound to the device above, which therefore has to be declared first.
    FramePainter painter{device};
};

/// SDL's video, for as long as this lives.
struct Video {
    Video() {
        // Left to choose, SDL ends up on a driver that shows nothing, after Wayland has printed its own complaint.
        // SDL_VIDEODRIVER in the environment still wins.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
        // SDL would otherwise catch SIGINT and SIGTERM itself and turn them into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Otherwise a touch would arrive a second time as a mouse event.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that gives the window focus is delivered as a click too, instead of being
        // swallowed.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // When this throws, the destructor does not run, so a failed start is not followed by a
        // quit.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(fmt::format("There is no display to open a window on: {}", SDL_GetError()));
    }
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

using Window = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;

/// A window of that size, or of the same shape when the desktop is too low for it.
Window MakeWindow(const std::string& title, Vec2Int size) {
    SDL_Rect desktop{};
    // Height alone is checked. A 1080 by 1920 window on a desktop 1000 high is scaled by 1000 *
    // 0.92 / 1920, to about 517 by 920. If the bounds are unknown, the size stays as asked.
    if (SDL_GetDisplayUsableBounds(0, &desktop) == 0 && size.y > desktop.h)
        size = Vec2(size) * (static_cast<float>(desktop.h) * kLargestShareOfDesktop / static_cast<float>(size.y));

    // Asking for OpenGL at once spares SDL making the window a second time for its renderer.
    const auto open = [&](Uint32 flags) {
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    Window window(open(SDL_WINDOW_OPENGL), SDL_DestroyWindow);
    // Without OpenGL a plain window will still do, since frames can be painted in memory and
    // copied to it.
    if (!window) window.reset(open(0));
    if (!window) throw std::runtime_error(fmt::format("The window could not be opened: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(window.get(), kSmallestWidth, kSmallestHeight);
    return window;
}

/// Draws through the graphics driver, or in memory on a machine that has none.
class WindowDisplay final : public Display {
public:
    // The initializers rely on the order of the members: the window needs video, the driver needs
    // the window, and Device() may choose `memory`, which is built before the painter.
    WindowDisplay(const std::string& title, Vec2Int size)
        : window(MakeWindow(title, size)), accelerated(WindowDevice::Open(*window)), painter(Device()) {
        // Screen knows the real size before the first frame, even where the window was made
        // smaller than asked.
        ReportSize();
    }

    void PollEvents() override {
        ReportSize();
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) DeliverWindowEvent(event, *window);

        // SDL's own state is compared with the wish, so that SDL is called when the two differ and
        // not in every frame.
        const bool screenSaverHeld = SDL_IsScreenSaverEnabled() == SDL_FALSE;
        if (Screen::Get().keepAwake && !screenSaverHeld) SDL_DisableScreenSaver();
        if (!Screen::Get().keepAwake && screenSaverHeld) SDL_EnableScreenSaver();
    }

    void Draw() override {
        if ((SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0) return;
        Paint(false);
        if (accelerated)
            accelerated->Present();
        else
            PresentFromMemory();
    }

    void SaveScreenshot(const std::filesystem::path& file) override {
        // Waits for pictures that are still being made, so that none is missing from the file.
        // Nothing is presented, and a minimized window is painted too.
        Paint(true);
        Save(Device().ReadPixels(), file);
    }

    int DrawCalls() const override { return accelerated ? accelerated->drawCalls : memory.drawCalls; }
    int LatePictures() const override { return painter.LatePictures(); }
    double TakePreparingSeconds() override { return painter.TakePreparingSeconds(); }

private:
    RenderDevice& Device() {
        if (accelerated) return *accelerated;
        return memory;
    }

    void ReportSize() {
        Vec2Int size;
        SDL_GetWindowSizeInPixels(window.get(), &size.x, &size.y);
        // A size of zero is not passed on, so Screen keeps the last usable one. An unchanged size
        // is not set again.
        if (size.x > 0 && size.y > 0 && size != Screen::Get().WindowSize()) Screen::Get().SetWindowSize(size);
    }

    void Paint(bool waitForPictures) {
        // The memory frame has to match the window before the painter draws into it.
        if (!accelerated) memory.Resize(Screen::Get().WindowSize().x, Screen::Get().WindowSize().y);
        painter.Paint(waitForPictures);
    }

    void PresentFromMemory() {
        const Bitmap frame = memory.ReadPixels();
        // Fetched anew for each frame, because resizing the window invalidates the old surface.
        SDL_Surface* surface = SDL_GetWindowSurface(window.get());
        if (surface == nullptr) return;
        // The surface may differ in size from the frame for a moment, so the smaller width and
        // height are copied. The conversion also puts the pixels into the surface's own format.
        SDL_ConvertPixels(std::min(frame.width, surface->w), std::min(frame.height, surface->h), SDL_PIXELFORMAT_RGBA32,
                          frame.pixels.data(), frame.width * static_cast<int>(sizeof(Pixel)), surface->format->format,
                          surface->pixels, surface->pitch);
        SDL_UpdateWindowSurface(window.get());
    }

    // Members are destroyed from the last to the first: the painter goes before the devices it may
    // use, the driver before its window, and SDL's video last.
    Video video;
    Window window;
    std::unique_ptr<WindowDevice> accelerated;
    MemoryDevice memory;
    FramePainter painter;
};

}  // namespace

std::unique_ptr<Display> Display::OpenWindow(const std::string& title, Vec2Int size) {
    return std::make_unique<WindowDisplay>(title, size);
}

std::unique_ptr<Display> Display::OpenOffscreen() {
    return std::make_unique<OffscreenDisplay>();
}

}  // namespace engine
