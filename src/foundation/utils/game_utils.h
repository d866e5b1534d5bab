#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <span>

#include "foundation/game.h"
#include "screens/framework/notice_info.h"

namespace engine {
class Routine;
}

namespace Quorvan {

/// One entry of a weighted draw.
struct RandomRateItem {
    int id = 0;
    float weightRate = 0;  ///< An entry of weight 0 is never drawn.
};
DESCRIBE_RECORD(RandomRateItem, id, weightRate)

/// Small helpers that the whole game uses.
class GameUtils {
public:
    /// A weighted draw; unless `_isRepeat`, the entry leaves the list. Nothing when no entry has any weight.
    static std::optional<RandomRateItem> RandomRateIndex(std::vector<RandomRateItem>& list, bool _isRepeat);
    /// A weighted draw among the entries whose id is not `_lastId`.
    static std::optional<RandomRateItem> GetNeiNotSameItem(const std::vector<RandomRateItem>& list, int _lastId);
    /// `_count` such draws, each unlike the one before; fewer when there is nothing left to draw.
    static std::vector<RandomRateItem> GetNeiNotSameListItems(const std::vector<RandomRateItem>& list, int _lastId,
                                                              int _count);
    /// 1 or -1.
    static int RandomPOM1();
    /// The maxima are excluded.
    static void SetRandomV2Int(Vec2Int& pair, int _minX, int _maxX, int _minY, int _maxY);

    /// 32 upper-case hexadecimal digits.
    static std::string GetMD5(std::string_view text);
    /// Two lower-case hexadecimal digits a byte.
    static std::string GetbyteToString(std::span<const std::uint8_t> bytes);

    /// A copy of a described record, by way of its JSON. Defined in deep_clone.h, which is heavy.
    template <class T>
    static T DeepClone(const T& source);

    /// Appends the item unless the list holds it.
    template <class T>
    static void AddItemToList(const std::type_identity_t<T>& item, std::vector<T>& list) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    /// Removes the item's last occurrence. True whether or not there was one.
    template <class T>
    static bool RemoveItemFromList(const std::type_identity_t<T>& item, std::vector<T>& list) {
        const auto found = std::find(list.rbegin(), list.rend(), item);
        if (found != list.rend()) list.erase(std::next(found).base());
        return true;
    }

    /// Keeps the text and time in `m_noticeInfo`, and returns a copy that later calls leave alone.
    static NoticeInfo GetNoticeInfo(std::string _str, float _delayTime) {
        m_noticeInfo = {std::move(_str), _delayTime};
        return m_noticeInfo;
    }

    /// Takes every handler off the callback and keeps them in `clearDelegates`. An empty callback changes nothing.
    template <class... Args>
    static void ClearDelegage(Multicast<Args...>& callback) {
        if (!callback.Empty()) clearDelegates = callback.Take();
    }

    /// What the last `ClearDelegage` took: a `std::vector<Multicast<Args...>::Listener>`.
    static inline std::any clearDelegates;
    static inline NoticeInfo m_noticeInfo;

    /// Runs the action, unless any call was let through less than its `_delayTimer` real seconds ago.
    static void FrequencyLimit(const Action& action, float _delayTimer);
    static Routine WaitSecondsDo(float _waitTime, Action callback);
    static void ClearTrail(const Component& component);
    /// The signed angle in degrees from one direction to the other, as seen along the axis.
    static float AngleAroundAxis(Vec3 _dirA, Vec3 _dirB, Vec3 _axis);
    /// Logs how long the action takes by the machine's clock, and returns that in milliseconds.
    static float ActionRunTimeTest(const Action& action);

    // These read numbers separated by "/", and throw std::invalid_argument at a piece that is none.
    static void GetIntArrayFromString(std::string_view text, std::vector<int>& array);
    static void GetIntListFromString(std::string_view text, std::vector<int>& list);  ///< Appends.
    static void GetFloatArrayFromString(std::string_view text, std::vector<float>& array);
};

}  // namespace Quorvan
