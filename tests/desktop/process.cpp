/*
 * Runs a shell command in the background, its output sent to a file in a scratch folder that is
 * read afresh at each question. Waiting is polling: eventually() asks every 10 ms until the answer
 * is yes or the limit has passed. Once exitCode_ is set, by a failed start, hasEnded() or
 * finish(), id_ is neither waited for nor signalled again.
 */
#include "process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/sdl/read_file.h"

namespace desktop {

bool eventually(const std::function<bool()>& holds, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

Process::Process(const std::string& command) {
    // `exec` puts the command in the shell's place, so that id_ is the command's own and a signal
    // reaches it.
    const std::string line = "exec " + command + " >" + word(folder_.path() / "output") + " 2>&1";
    const char* arguments[] = {"sh", "-c", line.c_str(), nullptr};
    if (posix_spawnp(&id_, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) exitCode_ = -1;
}

std::string Process::output() const {
    return platform::readFile(folder_.path() / "output");
}

bool Process::says(const std::string& text) {
    const auto hasSaid = [&] { return output().find(text) != std::string::npos; };
    // Looked for once more after the wait, as the text may have come just before the end.
    return eventually([&] { return hasEnded() || hasSaid(); }) && hasSaid();
}

bool Process::hasEnded() {
    int status = 0;
    if (!exitCode_ && waitpid(id_, &status, WNOHANG) == id_) exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exitCode_.has_value();
}

int Process::finish() {
    if (!eventually([this] { return hasEnded(); })) {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
        exitCode_ = -1;
    }
    return *exitCode_;
}

int Process::terminate() {
    if (!hasEnded()) kill(id_, SIGTERM);
    return finish();
}

std::string word(const std::filesystem::path& path) {
    std::string text = "'";
    // A quote has to close the word, stand escaped and open it again: it's becomes 'it'\''s'.
    for (const char letter : path.string()) text += letter == '\'' ? "'\\''" : std::string(1, letter);
    return text + "'";
}

}  // namespace desktop
