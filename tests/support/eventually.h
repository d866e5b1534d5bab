#pragma once

#include <chrono>
#include <thread>

/// Waits for something that another thread does. The limit is only there so that a broken test ends.
template <class Condition>
[[nodiscard]] bool Eventually(const Condition& condition) {
    using namespace std::chrono_literals;
    const auto giveUp = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}
