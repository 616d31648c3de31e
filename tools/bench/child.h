#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>

namespace bench {

/// A program from this one's folder, which runs until this goes.
class Child {
public:
    explicit Child(const std::string& commandLine);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    /// Returns once it has printed a line with that text, and throws if it ends first.
    void awaitLine(std::string_view text);
    double peakMiB() const;

private:
    std::string readLine();

    std::unique_ptr<FILE, int (*)(FILE*)> output_;
    pid_t pid_;
};

/// What this process holds now.
double residentMiB();

}  // namespace bench
