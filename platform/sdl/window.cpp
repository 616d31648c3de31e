/*
 * Opens the game's OpenGL window through SDL, sizes it for the display and puts draw lists on it.
 * Video starts first: display_ is the first member of Window, so it is built before the GL window
 * and the renderer that depend on it. Sizes come in two units, window units from size() and pixels
 * from the drawable, and only the pixel size goes through letterbox to place each presented frame.
 */
#include "platform/sdl/window.h"

#include <SDL_image.h>

#include <stdexcept>

#include "platform/sdl/letterbox.h"

namespace platform {
namespace {

using engine::Size;

constexpr Size kLargestAtFirst{768, 1024};
constexpr Size kSmallest{240, 320};
/// Leaves room for the title bar.
constexpr float kShareOfScreen = 0.9f;

// A variable that exists but is empty counts as unset.
bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

Subsystem startVideo() {
    // Left to choose, SDL ends up with its offscreen driver, and the game would run where nobody can see it.
    if (!isSet("SDL_VIDEODRIVER")) {
        // SDL tries the listed drivers from left to right. With both variables set the list is
        // "x11,wayland,kmsdrm"; with neither it is just "kmsdrm".
        std::string drivers = isSet("DISPLAY") ? "x11," : "";
        if (isSet("WAYLAND_DISPLAY")) drivers += "wayland,";
        // A hint of normal priority gives way to an environment variable that exists, even an
        // empty one, which isSet counts as unset. SDL reads the hint when video starts, so it must
        // be set before the Subsystem is made.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, (drivers + "kmsdrm").c_str(), SDL_HINT_OVERRIDE);
    }
    // A child's first click counts, and a drag ends at the window's edge.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    return Subsystem(SDL_INIT_VIDEO);
}

Size sizeThatFits() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return kLargestAtFirst;
    // On a usable area of 1366 by 768, the width is capped at 768 and the height becomes 691, so
    // the 3:4 frame comes out about 518 wide and 691 high.
    const engine::Rect frame = letterbox({std::min(std::floor(screen.w * kShareOfScreen), kLargestAtFirst.width),
                                          std::min(std::floor(screen.h * kShareOfScreen), kLargestAtFirst.height)});
    return {frame.width, frame.height};
}

Size measure(SDL_Window* window, void (*query)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    query(window, &width, &height);
    return {float(width), float(height)};
}

}  // namespace

Window::Display::Display() : video(startVideo()) {
    // Throwing from here keeps the window and the renderer from being built at all.
    if (!video) throw std::runtime_error("Tumblefern needs a display to show its window on, and cannot find one.");
}

Window::Window(const std::string& title, const std::filesystem::path& icon, const engine::GlAttributes& attributes,
               bool fullscreen)
    : icon_(icon),
      window_(title, sizeThatFits(),
              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0),
              attributes) {
    SDL_SetWindowMinimumSize(window_.get(), int(kSmallest.width), int(kSmallest.height));
    // SDL applies this to the current GL context, so it has to wait until window_ exists.
    SDL_GL_SetSwapInterval(1);
    // Or holding a key could raise an input method's pop-up.
    SDL_StopTextInput();
}

Size Window::size() const {
    return measure(window_.get(), SDL_GetWindowSize);
}

Size Window::pixelSize() const {
    return measure(window_.get(), SDL_GL_GetDrawableSize);
}

Size Window::frameSize() const {
    const engine::Rect frame = letterbox(pixelSize());
    return {frame.width, frame.height};
}

void Window::toggleFullscreen() {
    // The desktop flag includes the bit of SDL_WINDOW_FULLSCREEN, so this test finds both kinds of
    // full screen.
    const bool isFullscreen = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_.get(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::present(const engine::DrawList& list) {
    // Read anew for each frame, so a resize or a switch to full screen shows in the next picture.
    const Size surface = pixelSize();
    renderer_.draw(list, letterbox(surface), surface);
    SDL_GL_SwapWindow(window_.get());
}

void Window::showIcon() {
    // A picture that cannot be loaded leaves the icon as it was.
    if (const Surface picture{IMG_Load(icon_.c_str())}) SDL_SetWindowIcon(window_.get(), picture.get());
}

}  // namespace platform
