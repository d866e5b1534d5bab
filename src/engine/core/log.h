#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

/// The log. Warnings and errors go to standard error, debug lines only when verbose. Any thread may write.
///
/// A line may name the object it is about, its context (a scene path), which is kept apart from its text: standard
/// error shows it beside the level, and listeners hear it as a third argument, empty for a line without one.
class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view text, std::string_view context)>;

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    /// An error about the object that `context` names.
    template <class... Args>
    static void ErrorAbout(std::string_view context, fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)), context);
    }

    static void Write(LogLevel level, std::string_view text, std::string_view context = {});
    static void SetVerbose(bool verbose);

    /// The one listener hears every line, debug lines included. It is called under the log's lock and must not log.
    static void SetListener(Listener listener);
};

}  // namespace engine
