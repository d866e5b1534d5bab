/*
 * Draws weighted entries, writes digests as text, limits how often actions run, measures angles
 * and durations, and splits number lists. The draws that avoid an id filter a copy of the list and
 * hand it to RandomRateIndex. FrequencyLimit keeps a timer between its calls.
 */
#include "foundation/utils/game_utils.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/core/md5.h"
#include "engine/core/random.h"
#include "engine/render/trail_renderer.h"
#include "engine/timing/delay.h"
#include "engine/timing/routine.h"
#include "foundation/utils/parse_number.h"

namespace Quorvan {
namespace {

template <class Number>
void AppendNumbers(std::string_view text, std::vector<Number>& numbers) {
    // Running up to and including the text's size makes an empty text, or one that ends in "/",
    // yield a last empty piece rather than skip it. Numbers read before a bad piece stay in the
    // vector.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('/', start), text.size());
        numbers.push_back(ParseNumber<Number>(text.substr(start, end - start)));
        start = end + 1;
    }
}

}  // namespace

std::optional<RandomRateItem> GameUtils::RandomRateIndex(std::vector<RandomRateItem>& list, bool _isRepeat) {
    float total = 0;
    for (const RandomRateItem& entry : list) total += entry.weightRate;

    const float draw = Random::Value() * total;
    float passed = 0;
    for (auto entry = list.begin(); entry != list.end(); ++entry) {
        passed += entry->weightRate;
        // The entry whose stretch of the running sum holds the draw wins: with weights 1 and 3, a
        // draw of 2.5 passes the first at 1 and stops at the second at 4.
        if (draw >= passed) continue;
        // Copied first, since erasing would invalidate the entry.
        const RandomRateItem drawn = *entry;
        if (!_isRepeat) list.erase(entry);
        return drawn;
    }
    // Reached when the list is empty or its weights are all zero.
    return std::nullopt;
}

std::optional<RandomRateItem> GameUtils::GetNeiNotSameItem(const std::vector<RandomRateItem>& list, int _lastId) {
    // The odds are those of drawing again until the id differs, and this always ends.
    std::vector<RandomRateItem> others = list;
    std::erase_if(others, [_lastId](const RandomRateItem& entry) { return entry.id == _lastId; });
    return RandomRateIndex(others, true);
}

std::vector<RandomRateItem> GameUtils::GetNeiNotSameListItems(const std::vector<RandomRateItem>& list, int _lastId,
                                                              int _count) {
    std::vector<RandomRateItem> drawn;
    for (int i = 0; i < _count; ++i) {
        // Each draw avoids just the one before it, so ids can come back: from ids 1 and 2 with a
        // last id of 1, three draws give 2, 1, 2.
        const auto next = GetNeiNotSameItem(list, drawn.empty() ? _lastId : drawn.back().id);
        if (!next) break;
        drawn.push_back(*next);
    }
    return drawn;
}

int GameUtils::RandomPOM1() {
    // The upper bound is excluded, so this draws 0 or 1.
    return Random::Int(0, 2) == 0 ? 1 : -1;
}

void GameUtils::SetRandomV2Int(Vec2Int& pair, int _minX, int _maxX, int _minY, int _maxY) {
    pair.x = Random::Int(_minX, _maxX);
    pair.y = Random::Int(_minY, _maxY);
}

std::string GameUtils::GetMD5(std::string_view text) {
    std::string digits = GetbyteToString(Md5(text));
    std::ranges::transform(digits, digits.begin(), [](unsigned char digit) { return std::toupper(digit); });
    return digits;
}

std::string GameUtils::GetbyteToString(std::span<const std::uint8_t> bytes) {
    std::string digits;
    for (const std::uint8_t byte : bytes) digits += fmt::format("{:02x}", byte);
    return digits;
}

void GameUtils::FrequencyLimit(const Action& action, float _delayTimer) {
    // One timer serves all callers, so an action let through also holds back different ones. Calls
    // made during the wait are dropped, not queued.
    static Timer timerDelay;
    if (timerDelay.IsRunning()) return;
    const Action onlyWait = [] {};
    // Started before the action runs, so that the limit holds even if the action throws or calls
    // back into this method.
    timerDelay = Delay(Owner(), _delayTimer, onlyWait, Clock::Real);
    action();
}

// The callback is taken by value, so the coroutine keeps its own copy across the wait.
Routine GameUtils::WaitSecondsDo(float _waitTime, Action callback) {
    co_await Wait::Seconds(_waitTime);
    if (callback) callback();
}

void GameUtils::ClearTrail(const Component& component) {
    component.Object().Require<TrailRenderer>().Clear();
}

float GameUtils::AngleAroundAxis(Vec3 _dirA, Vec3 _dirB, Vec3 _axis) {
    const Vec3 axis = Normalized(_axis);
    // Removing the part along the axis leaves both directions in the plane across it. Around (0,
    // 0, 1), (1, 0, 5) becomes (1, 0, 0), and the angle from there to (0, 1, 0) is 90.
    const Vec3 from = _dirA - axis * glm::dot(_dirA, axis);
    const Vec3 to = _dirB - axis * glm::dot(_dirB, axis);
    const Vec3 normal = glm::cross(from, to);
    const float degrees = std::atan2(glm::length(normal), glm::dot(from, to)) * kDegreesPerRadian;
    // The cross product lies along the axis or against it, which gives the sign: swapping the two
    // directions turns 90 into -90.
    return glm::dot(normal, axis) < 0 ? -degrees : degrees;
}

float GameUtils::ActionRunTimeTest(const Action& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    // Read before the logging below, which would otherwise count as part of the action.
    const auto ticks = std::chrono::steady_clock::now() - start;
    const float milliseconds = std::chrono::duration<float, std::milli>(ticks).count();
    Log::Debug("总运行时间：{}s", std::chrono::duration<double>(ticks).count());
    Log::Debug("测量实例得出的总运行时间（毫秒为单位）：{}", milliseconds);
    Log::Debug("总运行时间(计时器刻度标识)：{}", ticks.count());
    Log::Debug("计时器是否运行：{}", false);
    return milliseconds;
}

void GameUtils::GetIntArrayFromString(std::string_view text, std::vector<int>& array) {
    // The old numbers are gone even if the text then fails to parse.
    array.clear();
    AppendNumbers(text, array);
}

void GameUtils::GetIntListFromString(std::string_view text, std::vector<int>& list) {
    AppendNumbers(text, list);
}

void GameUtils::GetFloatArrayFromString(std::string_view text, std::vector<float>& array) {
    array.clear();
    AppendNumbers(text, array);
}

}  // namespace Quorvan
