// The benchmark's yardstick: an SDL window with a GL context, which shows one empty picture and waits to be ended.

#include <GLES2/gl2.h>

#include <cstdio>

#include "platform/sdl/gl_window.h"

int main() try {
    const platform::Subsystem video(SDL_INIT_VIDEO);
    const platform::GlWindow window("Bare", {768, 1024}, 0, {8, 8, 8, 8, 24, 8, 0});
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    SDL_GL_SwapWindow(window.get());
    std::fputs("first picture presented\n", stderr);
    for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) continue;
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
