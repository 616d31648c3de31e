#pragma once

#include <string>

#include "engine/platform.h"
#include "platform/sdl/handles.h"

namespace platform {

/// An SDL window whose OpenGL ES 2 context is current. The video subsystem outlives it.
class GlWindow {
public:
    /// Throws std::runtime_error, with a sentence for the player, when there is no such context to be had.
    GlWindow(const std::string& title, engine::Size size, Uint32 flags, const engine::GlAttributes& attributes);

    SDL_Window* get() const { return window_.get(); }

private:
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<void, SDL_GL_DeleteContext> context_;
};

}  // namespace platform
