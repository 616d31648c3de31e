/*
 * Reads commands from standard input, one a line, and prints the interpreter's answer to each
 * until it has quit or the input ends. The options are parsed first, since the interpreter is
 * built from them. An exception that reaches main goes to standard error and makes the exit code
 * 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/drive/interpreter.h"

int main(int argc, char** argv) try {
    drive::Options options;
    std::vector<int> frame{768, 1024};
    CLI::App app{"Plays Tumblefern without a display: one command a line in, one line of JSON out.",
                 "tumblefern-drive"};
    app.add_option("--seed", options.seed, "Decides all chance")->capture_default_str();
    app.add_option("--save-dir", options.saveFolder, "Where saves go (default: a new, empty folder)");
    app.add_option("--assets", options.assetFolder, "The folder of baked assets");
    app.add_option("--record", options.recording, "Writes what the game's mixer plays, frame by frame, to FILE")
        ->option_text("FILE");
    app.add_option("--frame", frame, "The frame's size in pixels (default: 768x1024)")
        ->option_text("WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(1, 8192));
    CLI11_PARSE(app, argc, argv);
    options.frame = {static_cast<float>(frame[0]), static_cast<float>(frame[1])};

    drive::Interpreter interpreter(options);
    // Quitting is tested before the read, so no further line is waited for. The endl flushes, so a
    // program at the other end of a pipe has its answer before it sends the next command.
    for (std::string line; !interpreter.hasQuit() && std::getline(std::cin, line);) {
        std::cout << interpreter.execute(line) << std::endl;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
