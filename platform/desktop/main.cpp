/*
 * Reads the command line into the options, plays the game with them, and turns an exception into a
 * message and exit code 1.
 */
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "platform/desktop/program.h"
#include "platform/sdl/heap.h"

int main(int argc, char** argv) try {
    desktop::Options options;
    CLI::App app{"Tumblefern, a touch game for children of two to six.", "tumblefern"};
    app.set_version_flag("--version", "Tumblefern " TUMBLEFERN_VERSION);
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_option("--save-dir", options.saveFolder, "Where saves go (default: tumblefern in the XDG data folder)")
        ->option_text("DIR");
    app.add_option("--assets", options.assetFolder, "The folder of baked assets")->option_text("DIR");
    app.add_flag("--demo-ads", options.demoAds, "Draw plain boxes where a phone shows ads, and lock what it locks");
    app.footer("Play with the mouse or one finger. Escape goes back, and F11 fills the screen or leaves it.");
    // Returns from main by itself after --help, --version or a mistake, so nothing below runs
    // then.
    CLI11_PARSE(app, argc, argv);

    platform::keepFreedMemory();
    // Runs at exit, when play has already destroyed its window and sound, even if it threw.
    std::atexit(SDL_Quit);
    desktop::play(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
