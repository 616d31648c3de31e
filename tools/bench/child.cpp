/*
 * Runs a program behind a pipe, reads its output line by line, and takes memory figures from
 * /proc. The first line of output is the child's process id, so the constructor consumes it before
 * awaitLine() can look for anything else.
 */
#include "tools/bench/child.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace bench {
namespace {

// The kernel gives these fields in kB, so 2048 becomes 2. A process or field that cannot be read
// gives 0.
double statusMiB(const std::string& process, const std::string& field) {
    std::ifstream status("/proc/" + process + "/status");
    double kib = 0;
    for (std::string word; status >> word;) {
        if (word == field && status >> kib) break;
    }
    return kib / 1024;
}

FILE* start(const std::string& commandLine) {
    // This moves the whole benchmark process to its own folder, so relative paths used later start
    // from there too.
    std::filesystem::current_path(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    // The shell prints its own id, and exec then puts the program in its place under that same id.
    // Without exec, the kill and the memory reading would hit the shell. Error output joins the
    // pipe, because some awaited lines are written there.
    FILE* output = popen(("echo $$; exec ./" + commandLine + " 2>&1").c_str(), "r");
    if (!output) throw std::runtime_error("cannot start " + commandLine);
    return output;
}

}  // namespace

// output_ is declared before pid_, so the pipe is open by the time readLine() needs it.
Child::Child(const std::string& commandLine) : output_(start(commandLine), pclose), pid_(std::stoi(readLine())) {}

Child::~Child() {
    // Has to come before pclose, which runs when output_ is destroyed and waits for the program to
    // end.
    kill(pid_, SIGKILL);
}

std::string Child::readLine() {
    char line[512];
    // The newline stays in the line, and a line longer than 511 characters arrives in pieces.
    if (!std::fgets(line, sizeof line, output_.get())) throw std::runtime_error("a measured program ended early");
    return line;
}

void Child::awaitLine(std::string_view text) {
    while (readLine().find(text) == std::string::npos) continue;
}

// Ask while the program still runs: an ended process has no such field, and the result would be 0.
double Child::peakMiB() const {
    return statusMiB(std::to_string(pid_), "VmHWM:");
}

double residentMiB() {
    return statusMiB("self", "VmRSS:");
}

}  // namespace bench
