#pragma once

#include <string>
#include <utility>

namespace Quorvan {

/// What is known of the current run: filled on the way, and read by the result dialog and its analytics record.
struct GameResultData {
    static constexpr const char* kCleared = "成功";
    static constexpr const char* kLostToRule = "Defeat";
    static constexpr const char* kDied = "失败";
    static constexpr const char* kGivenUp = "未完成";

    std::string play_type;    ///< One of the play types of `MConstantValue`.
    std::string play_result;  ///< One of the texts above.
    int reviveNum = 0;

    void InitPlayType(std::string _type) {
        play_type = std::move(_type);
        reviveNum = 0;
    }
    void SetResult(std::string _result) { play_result = std::move(_result); }
};

}  // namespace Quorvan
