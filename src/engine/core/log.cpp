#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace engine {
namespace {

struct Output {
    std::mutex mutex;
    spdlog::logger logger{"log", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    Log::Listener listener;

    Output() {
        logger.set_pattern("%l: %v");
        logger.set_level(spdlog::level::warn);
    }
};

Output& TheOutput() {
    static Output output;
    return output;
}

spdlog::level::level_enum ToLibraryLevel(LogLevel level) {
    if (level == LogLevel::Debug) return spdlog::level::debug;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    output.logger.log(ToLibraryLevel(level), text);
    if (output.listener) output.listener(level, text);
}

void Log::SetVerbose(bool verbose) {
    TheOutput().logger.set_level(verbose ? spdlog::level::debug : spdlog::level::warn);
}

void Log::SetListener(Listener listener) {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    output.listener = std::move(listener);
}

}  // namespace engine
