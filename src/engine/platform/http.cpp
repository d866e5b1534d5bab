/*
 * Makes a web request with libcurl on a worker thread. The thread runs Send, which configures an
 * easy handle, lets Transfer drive it through a multi handle so that it can be interrupted, and
 * sorts the outcome into an HttpResult. AppendBody collects the answer as it arrives. The response
 * belongs to the worker until `done` is set, after which the owner may read it.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>

#include <memory>
#include <stop_token>

namespace engine {
namespace {

constexpr std::size_t kMaxResponseBytes = 16 << 20;
constexpr long kFirstErrorStatus = 400;
constexpr int kLongestSleepMs = 1000;

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using MultiHandle = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

std::size_t AppendBody(char* bytes, std::size_t size, std::size_t count, void* text) {
    auto& body = *static_cast<std::string*>(text);
    // Returning fewer bytes than were offered makes curl end the transfer with CURLE_WRITE_ERROR,
    // which Send reports as DataProcessingError. What arrived before stays in the text.
    if (body.size() + size * count > kMaxResponseBytes) return 0;
    body.append(bytes, size * count);
    return size * count;
}

HeaderList ListHeaders(const HttpRequest& request) {
    curl_slist* list = nullptr;
    // curl copies the line, so the temporary string may go at once.
    for (const auto& [name, value] : request.headers) list = curl_slist_append(list, (name + ": " + value).c_str());
    return {list, curl_slist_free_all};
}

/// Runs the transfer to its end, or until it is told to stop.
CURLcode Transfer(CURL* easy, const std::stop_token& stop) {
    const MultiHandle multi(curl_multi_init(), curl_multi_cleanup);
    // Cuts a sleeping poll short when a stop is requested. It is declared after the multi handle,
    // so it is gone before that handle is cleaned up.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), easy);
    int running = 1;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, kLongestSleepMs, nullptr);
    }
    int queued = 0;
    // A transfer that was stopped early has left no message, and then counts as aborted.
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &queued);
    const CURLcode code = outcome != nullptr ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    // curl wants the easy handle detached before either handle is cleaned up.
    curl_multi_remove_handle(multi.get(), easy);
    return code;
}

HttpResponse Send(const HttpRequest& request, const std::stop_token& stop) {
    HttpResponse response;
    const HeaderList headers = ListHeaders(request);
    const EasyHandle handle(curl_easy_init(), curl_easy_cleanup);
    CURL* easy = handle.get();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    if (request.method == HttpMethod::Post) {
        // curl keeps just the pointer, so the request must outlive the transfer. The explicit size
        // lets the body contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.text);
    // Keeps curl from using signals for its timeouts, which is unsafe in a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Without this, abandoning the transfer would wait for a name look-up that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);

    const CURLcode code = Transfer(easy, stop);
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // A failed transfer is sorted first, even if a status had already arrived. Redirects are not
    // followed, so a 302 ends as Success with status 302.
    if (code != CURLE_OK) {
        response.result = code == CURLE_WRITE_ERROR ? HttpResult::DataProcessingError : HttpResult::ConnectionError;
        response.error = curl_easy_strerror(code);
    } else if (status >= kFirstErrorStatus) {
        response.result = HttpResult::ProtocolError;
        response.error = "HTTP status " + std::to_string(status);
    } else {
        response.result = HttpResult::Success;
    }
    return response;
}

}  // namespace

// `done` is set after the response is complete, so whoever sees it true can read the whole answer.
// Destroying the worker requests a stop and then joins the thread.
HttpTransfer::HttpTransfer(HttpRequest request)
    : worker([this, request = std::move(request)](const std::stop_token& stop) {
          response = Send(request, stop);
          done = true;
      }) {}

}  // namespace engine
