#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpPost {
    std::string url;  ///< http or https; certificates are checked.
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    int timeoutSeconds = 0;  ///< For the whole transfer; 0 waits for ever.
};

enum class HttpResult {
    InProgress,
    Success,
    ConnectionError,      ///< No answer: unreachable, refused, timed out or a bad certificate.
    ProtocolError,        ///< The server answered with a status of 400 or above.
    DataProcessingError,  ///< The answer was too large to keep.
};

struct HttpResponse {
    HttpResult result = HttpResult::InProgress;
    int status = 0;
    std::string text;
    std::string error;  ///< Empty on success.
};

/// One web request, moved along by polling. It never waits for the network, and destroying it abandons the transfer
/// at once, so it holds up neither a frame nor the way out of the program.
class HttpTransfer {
public:
    explicit HttpTransfer(const HttpPost& post);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    /// Does whatever can be done without waiting. True once the response is final.
    bool Poll();
    const HttpResponse& Response() const { return response; }

private:
    struct Connection;

    HttpResponse response;
    std::unique_ptr<Connection> connection;
};

}  // namespace engine
