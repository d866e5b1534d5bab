#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"

/// The base of every fixture: it fails the test on any error line that was not expected, and owns a scratch folder.
class LoggedTest : public testing::Test {
protected:
    LoggedTest();
    ~LoggedTest() override;

    /// Fails unless an error line containing `part` has been logged, and excuses that one line.
    void ExpectError(std::string_view part);

    /// How many lines of any level contain `part`.
    int CountLogged(std::string_view part);

    /// The context of the last line whose text is exactly `text`, or nothing when no line has that text.
    std::optional<std::string> ContextOf(std::string_view text);

    /// For a fixture that has to hand the log on to another listener.
    void Hear(engine::LogLevel level, std::string_view text, std::string_view context = {});

    /// Empty at the start of the test, and gone after it.
    const std::filesystem::path& Scratch() const { return scratch; }

    /// Writes a file under the scratch folder, making its folders, and returns its path.
    std::filesystem::path WriteFile(const std::filesystem::path& relative, std::string_view text) const;
    static std::string ReadFile(const std::filesystem::path& file);

private:
    std::filesystem::path scratch;
    std::mutex mutex;
    std::vector<std::pair<std::string, std::string>> lines;  ///< With their contexts.
    std::vector<std::string> errors;
};
