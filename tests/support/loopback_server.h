/*
 * Runs an HTTP or HTTPS server on a background thread for tests of network clients. The
 * constructor binds a port, registers one handler for GET and POST, and returns only once the
 * server is running, so a client can connect at once. The handler stores each request, then
 * answers with the fixed status and text. The destructor lets go of handlers that are being held
 * back, stops the server and joins its thread.
 */
#pragma once

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A real web server on this machine that gives every request the same answer and remembers what it was sent. With
/// `Tls::Untrusted` it speaks https under a certificate that it signed itself, which no client should accept.
class LoopbackServer {
public:
    // Passed as the status, this makes the handler wait until the server is being destroyed, so
    // that a client's timeout can be tested.
    static constexpr int kNeverAnswer = 0;
    enum class Tls { None, Untrusted };

    LoopbackServer(int status, std::string reply, Tls tls = Tls::None) : tls(tls) {
        if (tls == Tls::Untrusted) {
            SignItself();
            server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
        } else {
            server = std::make_unique<httplib::Server>();
        }
        // The system picks a free port, so several servers can run at once. Binding before the
        // thread starts means the port is known by the time Url needs it.
        port = server->bind_to_any_port("127.0.0.1");
        const auto answer = [this, status, reply](const httplib::Request& request, httplib::Response& response) {
            {
                const std::lock_guard lock(mutex);
                received.push_back(request);
            }
            // The lock is already released here, so Requests can show a request that is still
            // waiting for its answer.
            if (status == kNeverAnswer) closing.wait();
            response.status = status == kNeverAnswer ? 503 : status;
            response.set_content(reply, "text/plain");
        };
        server->Get(".*", answer).Post(".*", answer);
        listener = std::thread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::yield();
    }

    ~LoopbackServer() {
        // This has to come first: a handler still waiting on `closing` would not return, and the
        // join below would wait for it forever.
        close.set_value();
        server->stop();
        listener.join();
    }

    std::string Url(const std::string& path = "/") const {
        return (tls == Tls::None ? "http" : "https") + std::string("://127.0.0.1:") + std::to_string(port) + path;
    }

    std::vector<httplib::Request> Requests() {
        // A copy is returned, so the caller can go through it while further requests arrive.
        const std::lock_guard lock(mutex);
        return received;
    }

private:
    /// A fresh key, and a certificate for 127.0.0.1 that it signs itself, valid for a day.
    void SignItself() {
        key.reset(EVP_EC_gen("P-256"));
        certificate.reset(X509_new());
        X509* cert = certificate.get();
        // X.509 counts versions from zero, so 2 means version 3.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Naming the subject as its own issuer is what makes the certificate self-signed. The
        // signature comes last because it covers the fields set before it.
        X509_set_issuer_name(cert, name);
        X509_set_pubkey(cert, key.get());
        X509_sign(cert, key.get(), EVP_sha256());
    }

    Tls tls;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{nullptr, EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{nullptr, X509_free};
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::promise<void> close;
    // Initialised from `close`, so it must be declared after it. It is shared because several
    // handlers may wait on it at once.
    std::shared_future<void> closing = close.get_future();
    std::mutex mutex;
    std::vector<httplib::Request> received;
    std::thread listener;
};
