#pragma once

#include <functional>
#include <string>

#include "engine/assets/json.h"
#include "engine/timing/routine.h"
#include "foundation/game.h"
#include "foundation/startup/scene_singleton.h"
#include "services/statistics/messages.h"

namespace Net {

/// The statistics client: when it starts, it tells the statistics server of the launch, once. Nothing in the game
/// depends on the answer, and without an address nothing is sent.
class HTTP : public Quorvan::SceneSingleton<HTTP> {
public:
    template <class Response>
    using Callback = std::function<void(const Response&)>;

    std::string url;          ///< From the settings.
    int timeOut = 5;          ///< Seconds.
    std::string level = "1";  ///< The start level reported.

    void MyStatisticsLevel();

    /// `callback` gets the reply's "msgs", or else a record with the `error` of a failed transfer. It does not run for
    /// a reply without "msgs", or for a success other than 200.
    template <class Response, std::derived_from<RequestData> Request>
    void Send(RPC rpc, const Request& requestData, Callback<Response> callback) {
        engine::StartRoutine(this, SendData<Response>(Package(rpc, engine::Encode(requestData)), std::move(callback)));
    }

    template <std::derived_from<ResponseData> Response>
    engine::Routine SendData(std::string data, Callback<Response> callback) {
        if (!callback) return Post(std::move(data), nullptr);
        return Post(std::move(data), [callback](const std::string& msgs, const std::string& error) {
            Response response;
            engine::FromJson(msgs, response);
            if (!error.empty()) response.error = error;
            callback(response);
        });
    }

private:
    /// Takes the response record's JSON, and the error text of a failed transfer.
    using Receiver = std::function<void(const std::string& msgs, const std::string& error)>;

    void OnCreate() override;
    void OnStart() override { MyStatisticsLevel(); }

    static std::string Package(RPC rpc, engine::Node msgs);
    engine::Routine Post(std::string data, Receiver receive) const;
};

/// The place for a lasting connection to the server. The game has no use for one.
class Socket : public Quorvan::SceneSingleton<Socket> {};

}  // namespace Net
