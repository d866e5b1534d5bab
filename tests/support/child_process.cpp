/*
 * Starts a program through env with a pipe each way, and keeps its exit result once it has been
 * waited for. Lines go out through a bare descriptor and come back through a buffered stream.
 * After Wait has stored the result, Signal does nothing, since the system may have given the
 * process id to another process.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

#include "engine/platform/device.h"

ChildProcess::ChildProcess(std::vector<std::string> command, std::vector<std::string> environment, bool mergeErrors) {
    command.insert(command.begin(), environment.begin(), environment.end());
    command.insert(command.begin(), "env");
    // These point into the strings of `command`, so they are taken only after the last insertion.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int toChild[2], fromChild[2];
    // Close-on-exec keeps the child from inheriting the parent's ends; holding the write end of
    // its own input, it would never see that input end. The copies made by dup2 stay open.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) throw std::runtime_error("no pipes");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    if (mergeErrors) posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDERR_FILENO);
    const int failure = posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    // If the parent kept its copy of the output's write end, reading would never reach the end.
    close(toChild[0]);
    close(fromChild[1]);
    if (failure != 0) throw std::runtime_error("cannot start a process");
    input = toChild[1];
    output = fdopen(fromChild[0], "r");
    std::signal(SIGPIPE, SIG_IGN);
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    Wait();
    std::fclose(output);
}

std::string ChildProcess::Program(const std::string& name) {
    return engine::Device::ProgramFolder() / name;
}

void ChildProcess::WriteLine(const std::string& line) {
    if (dprintf(input, "%s\n", line.c_str()) < 0) throw std::runtime_error("the process has stopped reading");
}

std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    for (int c = std::fgetc(output); c != EOF; c = std::fgetc(output)) {
        if (c == '\n') return line;
        line += static_cast<char>(c);
    }
    return std::nullopt;
}

std::vector<std::string> ChildProcess::ReadAllLines() {
    std::vector<std::string> lines;
    while (const std::optional<std::string> line = ReadLine()) lines.push_back(*line);
    return lines;
}

void ChildProcess::Signal(int signal) const {
    if (!result) kill(id, signal);
}

int ChildProcess::Wait() {
    if (!result) {
        close(std::exchange(input, -1));
        int status = 0;
        waitpid(id, &status, 0);
        // An exit code of 3 gives 3; death by SIGKILL gives -9.
        result = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return *result;
}
