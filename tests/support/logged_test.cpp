/*
 * Collects what the engine logs while a test runs and turns leftover error lines into test
 * failures. The constructor installs a listener that feeds Hear, which stores every line with its
 * context and puts error texts in a second list as well. ExpectError takes entries off that second
 * list, and the destructor reports the ones that remain. A mutex guards both lists, so lines may
 * arrive from other threads while a test queries them.
 */
#include "support/logged_test.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <ranges>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The predicate keeps only a view, so the text behind `part` must outlive it; both callers use it
// up within the same call.
auto Contains(std::string_view part) {
    return [part](const std::string& line) { return line.find(part) != std::string::npos; };
}

}  // namespace

LoggedTest::LoggedTest() : scratch(fs::temp_directory_path() / ("tumbo-test-" + std::to_string(getpid()))) {
    // The process id keeps test processes running side by side apart, but ids are reused, so an
    // old folder of that name is cleared first.
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    engine::Log::SetListener([this](engine::LogLevel level, std::string_view text, std::string_view context) {
        Hear(level, text, context);
    });
}

LoggedTest::~LoggedTest() {
    // The listener captures `this`, so it is taken out before the members it writes to are
    // destroyed.
    engine::Log::SetListener(nullptr);
    constexpr std::size_t kMostShown = 10;
    // Without the min, a list of two errors would be padded to ten with empty strings, each
    // reported as a failure.
    errors.resize(std::min(errors.size(), kMostShown));
    for (const std::string& error : errors) ADD_FAILURE() << "unexpected error line: " << error;
    std::error_code ignored;
    // The overload with an error code is used because an exception leaving a destructor would end
    // the process.
    fs::remove_all(scratch, ignored);
}

void LoggedTest::Hear(engine::LogLevel level, std::string_view text, std::string_view context) {
    const std::lock_guard lock(mutex);
    lines.emplace_back(text, context);
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
}

void LoggedTest::ExpectError(std::string_view part) {
    const std::lock_guard lock(mutex);
    const auto found = std::ranges::find_if(errors, Contains(part));
    ASSERT_TRUE(found != errors.end()) << "no error line contains: " << part;
    // Just the first match goes, so an error logged twice needs two calls.
    errors.erase(found);
}

int LoggedTest::CountLogged(std::string_view part) {
    const std::lock_guard lock(mutex);
    return static_cast<int>(std::ranges::count_if(lines, Contains(part), &decltype(lines)::value_type::first));
}

std::optional<std::string> LoggedTest::ContextOf(std::string_view text) {
    const std::lock_guard lock(mutex);
    const auto found = std::ranges::find(lines | std::views::reverse, text, &decltype(lines)::value_type::first);
    if (found == lines.rend()) return std::nullopt;
    return found->second;
}

fs::path LoggedTest::WriteFile(const fs::path& relative, std::string_view text) const {
    fs::path file = scratch / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::string LoggedTest::ReadFile(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}
