#pragma once

#include <string>

#include "engine/core/describe.h"

// What the statistics server is asked and what it answers. The game sends only the level request.

namespace Net {

enum class RPC { RPCLevel = 1001, RPCLogin = 1002, RPCUpScore = 1003, RPCRanking = 1004 };

struct RequestData {};

struct ResponseData {
    std::string error;  ///< Empty unless the transfer failed.
};
DESCRIBE_RECORD(ResponseData, error);

struct LevelRequest : RequestData {
    int gameId = 10015;  ///< The game's title number on the server.
    std::string deviceType = "ios";
    std::string deviceId;
    std::string startLevel = "-1";
    std::string finishLevel = "-1";
    std::string failLevel = "-1";
    std::string timeStamp = "-1";  ///< Milliseconds since the start of 1970.
};
DESCRIBE_RECORD(LevelRequest, gameId, deviceType, deviceId, startLevel, finishLevel, failLevel, timeStamp);

struct LevelResponse : ResponseData {
    std::string deviceID;
};
DESCRIBE_DERIVED_RECORD(LevelResponse, ResponseData, deviceID);

struct LoginRequest : RequestData {
    std::string id;
    std::string avatarUrl;
    std::string nickName;
};
DESCRIBE_RECORD(LoginRequest, id, avatarUrl, nickName);

struct LoginResponse : ResponseData {
    std::string id;
};
DESCRIBE_DERIVED_RECORD(LoginResponse, ResponseData, id);

struct RankRequest : RequestData {
    std::string id;
};
DESCRIBE_RECORD(RankRequest, id);

struct RankResponse : ResponseData {
    int selfRankIndex = 0;
};
DESCRIBE_DERIVED_RECORD(RankResponse, ResponseData, selfRankIndex);

}  // namespace Net
