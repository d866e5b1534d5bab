/*
 * Reports a launch to the statistics server. `OnCreate` reads the address, then
 * `MyStatisticsLevel` fills a request, which is packaged as JSON and posted by a routine that
 * waits for the transfer frame by frame. The receiver made in `SendData` turns the outcome back
 * into a response record.
 */
#include "services/statistics/http.h"

#include <cmath>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/platform/http.h"
#include "engine/scene/register_component.h"
#include "services/settings.h"

namespace Net {

using namespace engine;

namespace {

constexpr int kStatusOk = 200;
constexpr const char* kDeviceId = "EQMXLP187ODVA97";  ///< The same for every player.

}  // namespace

REGISTER_COMPONENT(HTTP, Quorvan::SceneSingletonBase, timeOut, level);
REGISTER_COMPONENT(Socket, Quorvan::SceneSingletonBase);

void HTTP::OnCreate() {
    SceneSingleton::OnCreate();
    url = Quorvan::Settings::Get().statistics.url;
}

void HTTP::MyStatisticsLevel() {
    LevelRequest request;
    request.deviceId = kDeviceId;
    request.deviceType = "android";
    request.startLevel = level;
    // Seconds become whole milliseconds: 12.345 is sent as "12345".
    request.timeStamp = std::to_string(std::llround(DateTime::Now().UnixSeconds() * 1000));
    Instance().Send<LevelResponse>(RPC::RPCLevel, request, [](const LevelResponse&) {});
}

std::string HTTP::Package(RPC rpc, Node msgs) {
    Node package = Node::Make(Node::Kind::Map);
    package.Set("rpc", Encode(rpc));
    package.Set("msgs", std::move(msgs));
    return WriteJson(package);
}

Routine HTTP::Post(std::string data, Receiver receive) const {
    if (url.empty()) co_return;
    const HttpTransfer transfer({url, std::move(data), {{"Content-Type", "application/json"}}, timeOut});
    while (!transfer.IsDone()) co_await Wait::NextFrame();
    // Checked only after the wait, so a request that nobody listens to still keeps its transfer
    // alive to the end.
    if (!receive) co_return;

    const HttpResponse& response = transfer.Response();
    if (response.result != HttpResult::Success) {
        // The empty object leaves the response's fields at their defaults, and `SendData` then
        // adds the error.
        receive("{}", response.error);
    } else if (response.status == kStatusOk) {
        Log::Debug("接收...{}", response.text);
        const Node reply = ParseJson(response.text, "the statistics reply");
        if (const Node* msgs = reply.Find("msgs"); msgs && !msgs->IsNull()) receive(WriteJson(*msgs), "");
    }
}

}  // namespace Net
