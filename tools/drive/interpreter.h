#pragma once

#include <string>

#include "tools/drive/toddler.h"

namespace drive {

/// Carries out the driver's commands, which docs/driver.md lists.
class Interpreter {
public:
    explicit Interpreter(const Options& options)
        : session_(options), player_(session_), toddler_(session_, options.seed) {}

    /// Answers one command with one line of JSON.
    std::string execute(const std::string& line);
    bool hasQuit() const { return quit_; }

private:
    class Command;
    struct Answer;

    void play(const std::string& verb, Command& command, Answer& answer);
    void look(const std::string& verb, Command& command, Answer& answer);

    Session session_;
    Player player_;
    Toddler toddler_;
    bool quit_ = false;
};

}  // namespace drive
