#pragma once

#include <httplib.h>

#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A real web server on this machine that gives every request the same answer and remembers what it was sent.
class LoopbackServer {
public:
    static constexpr int kNeverAnswer = 0;

    LoopbackServer(int status, std::string reply) : port(server.bind_to_any_port("127.0.0.1")) {
        const auto answer = [this, status, reply](const httplib::Request& request, httplib::Response& response) {
            {
                const std::lock_guard lock(mutex);
                received.push_back(request);
            }
            if (status == kNeverAnswer) closing.wait();
            response.status = status == kNeverAnswer ? 503 : status;
            response.set_content(reply, "text/plain");
        };
        server.Get(".*", answer).Post(".*", answer);
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~LoopbackServer() {
        close.set_value();
        server.stop();
        listener.join();
    }

    std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    std::vector<httplib::Request> Requests() {
        const std::lock_guard lock(mutex);
        return received;
    }

private:
    httplib::Server server;
    int port;
    std::promise<void> close;
    std::shared_future<void> closing = close.get_future();
    std::mutex mutex;
    std::vector<httplib::Request> received;
    std::thread listener;
};
