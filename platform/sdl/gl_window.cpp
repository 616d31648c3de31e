#include "platform/sdl/gl_window.h"

#include <stdexcept>
#include <utility>

namespace platform {

GlWindow::GlWindow(const std::string& title, engine::Size size, Uint32 flags, const engine::GlAttributes& attributes) {
    const std::pair<SDL_GLattr, int> wanted[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, attributes.redBits},
        {SDL_GL_GREEN_SIZE, attributes.greenBits},
        {SDL_GL_BLUE_SIZE, attributes.blueBits},
        {SDL_GL_ALPHA_SIZE, attributes.alphaBits},
        {SDL_GL_DEPTH_SIZE, attributes.depthBits},
        {SDL_GL_STENCIL_SIZE, attributes.stencilBits},
        {SDL_GL_MULTISAMPLEBUFFERS, attributes.samples > 0},
        {SDL_GL_MULTISAMPLESAMPLES, attributes.samples},
    };
    for (const auto& [attribute, value] : wanted) SDL_GL_SetAttribute(attribute, value);

    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.width),
                                   int(size.height), flags | SDL_WINDOW_OPENGL));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) {
        throw std::runtime_error(std::string("Tumblefern needs OpenGL ES 2, and cannot get it here (") +
                                 SDL_GetError() + ").");
    }
}

}  // namespace platform

#ifdef __SANITIZE_ADDRESS__
// Unloading a graphics driver makes all that its globals hold look leaked, so under the leak checker none is unloaded.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

// SDL leaves its connection to D-Bus behind when no video driver starts.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
