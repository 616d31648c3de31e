#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "tools/drive/scratch_folder.h"

namespace desktop {

/// Asks again and again. The limit is only there to end a test that has failed, so it suits the slowest machine.
bool eventually(const std::function<bool()>& holds, std::chrono::seconds limit = std::chrono::seconds(120));

/// One command line, run in the background for no longer than this lives.
class Process {
public:
    explicit Process(const std::string& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() { terminate(); }

    /// Both of its streams, so far.
    std::string output() const;
    /// Waits until it has written `text`, or has ended.
    bool says(const std::string& text);
    /// Waits for it to end. The result is its exit code, or -1 if it was killed.
    int finish();
    int terminate();

private:
    bool hasEnded();

    drive::ScratchFolder folder_;
    pid_t id_ = 0;
    std::optional<int> exitCode_;
};

/// As one word of a command line.
std::string word(const std::filesystem::path& path);

}  // namespace desktop
