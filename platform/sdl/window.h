#pragma once

#include <filesystem>
#include <string>

#include "platform/sdl/gl_window.h"
#include "platform/sdl/renderer.h"

namespace platform {

/// The player's window, of any size, with the game in a 3:4 frame in its middle.
class Window {
public:
    /// Throws std::runtime_error, with a sentence for the player, when there is no display or no OpenGL ES 2.
    Window(const std::string& title, const std::filesystem::path& icon, const engine::GlAttributes& attributes,
           bool fullscreen);

    /// In the units of mouse events, which on a dense screen are larger than pixels.
    engine::Size size() const;
    /// In pixels.
    engine::Size frameSize() const;

    void toggleFullscreen();
    void present(const engine::DrawList& list);
    /// Left until the first picture has been shown, which does not need it.
    void showIcon();

private:
    /// SDL's video, on a display that someone can see unless SDL_VIDEODRIVER asks for another.
    struct Display {
        Display();

        Subsystem video;
    };

    engine::Size pixelSize() const;

    Display display_;
    std::filesystem::path icon_;
    GlWindow window_;
    Renderer renderer_;
};

}  // namespace platform
