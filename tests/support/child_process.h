#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

/// Another program, with pipes to its standard input and from its standard output. It is killed if it is still running
/// when this goes.
class ChildProcess {
public:
    /// `environment` is given to env(1): NAME=value, or --unset=NAME. With `mergeErrors`, standard error
    /// comes down the same pipe.
    explicit ChildProcess(std::vector<std::string> command, std::vector<std::string> environment = {},
                          bool mergeErrors = false);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    /// The path of one of this build's programs.
    static std::string Program(const std::string& name);

    void WriteLine(const std::string& line);
    std::optional<std::string> ReadLine();  ///< Nothing at the end of the output.
    std::vector<std::string> ReadAllLines();
    void Signal(int signal) const;

    /// Closes its input and waits. The exit code, or minus the signal that ended it.
    int Wait();

private:
    pid_t id = 0;
    int input = -1;
    std::FILE* output = nullptr;
    std::optional<int> result;
};
