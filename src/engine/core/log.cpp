/*
 * Sends each line to standard error if its level passes, and to the listener, if one is set, in
 * any case. The shared state is built on first use, and one mutex keeps concurrent writers and
 * changes of the listener apart.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace engine {
namespace {

struct Output {
    std::mutex mutex;
    // This sink does no locking of its own and relies on the mutex that `Write` holds.
    spdlog::logger logger{"log", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    Log::Listener listener;

    Output() {
        logger.set_pattern("%v");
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

void Log::Write(LogLevel level, std::string_view text, std::string_view context) {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    const spdlog::level::level_enum libraryLevel = ToLibraryLevel(level);
    if (output.logger.should_log(libraryLevel)) {
        const spdlog::string_view_t levelName = spdlog::level::to_string_view(libraryLevel);
        // The text is passed as an argument, not as the format, so braces in it print as they are.
        if (context.empty())
            output.logger.log(libraryLevel, "{}: {}", levelName, text);
        else
            output.logger.log(libraryLevel, "{} [{}]: {}", levelName, context, text);
    }
    // The views are lent for this call only; a listener must copy what it keeps.
    if (output.listener) output.listener(level, text, context);
}

void Log::SetVerbose(bool verbose) {
    // The logger's level is atomic, so the mutex is not needed.
    TheOutput().logger.set_level(verbose ? spdlog::level::debug : spdlog::level::warn);
}

void Log::SetListener(Listener listener) {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    output.listener = std::move(listener);
}

}  // namespace engine
