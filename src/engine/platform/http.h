#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod { Post, Get };

struct HttpRequest {
    std::string url;  ///< http or https; certificates are checked.
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    int timeoutSeconds = 0;  ///< For the whole transfer; 0 waits for ever.
    HttpMethod method = HttpMethod::Post;
};

enum class HttpResult {
    Success,
    ConnectionError,      ///< No answer: unreachable, refused, timed out or a bad certificate.
    ProtocolError,        ///< The server answered with a status of 400 or above.
    DataProcessingError,  ///< The answer was too large to keep.
};

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    int status = 0;
    std::string text;
    std::string error;  ///< Empty on success.
};

/// One web request, made on a thread of its own. Destroying it abandons the transfer at once, so it holds up neither
/// a frame nor the way out of the program.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);

    bool IsDone() const { return done; }
    /// Only to be read once the transfer is done.
    const HttpResponse& Response() const { return response; }

private:
    HttpResponse response;
    std::atomic<bool> done = false;
    std::jthread worker;  ///< Last, so that it is stopped before what it writes to goes.
};

}  // namespace engine
