/*
 * Runs HTTP transfers against small servers on this machine and checks both the answer the caller
 * gets and the request the server saw. Page opening is judged by the calls recorded in the service
 * log. Transfers run in the background, so the tests poll for their end.
 */
#include <gmock/gmock.h>

#include "engine/platform/browser.h"
#include "engine/platform/http.h"
#include "engine/platform/service_log.h"
#include "support/engine_test.h"
#include "support/eventually.h"
#include "support/loopback_server.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

HttpResponse Post(const HttpRequest& post) {
    const HttpTransfer transfer(post);
    // A transfer that never finishes fails here; the response is read after the wait because it is
    // not complete before.
    EXPECT_TRUE(Eventually([&] { return transfer.IsDone(); }));
    return transfer.Response();
}

TEST(HttpTest, SendsTheBodyAndHeadersAndTellsHowItWent) {
    const std::pair<int, HttpResult> cases[] = {
        {200, HttpResult::Success}, {202, HttpResult::Success}, {500, HttpResult::ProtocolError}};
    for (const auto& [status, result] : cases) {
        LoopbackServer server(status, "回答");
        const HttpResponse response = Post({server.Url("/a/b"), "问题", {{"Content-Type", "application/json"}}});

        EXPECT_EQ(response.result, result);
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.text, "回答");
        // An answer with status 500 still carries its text, but it must come with an error message
        // too.
        EXPECT_EQ(response.error.empty(), result == HttpResult::Success);
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].path, "/a/b");
        EXPECT_EQ(requests[0].body, "问题");
        EXPECT_EQ(requests[0].get_header_value("Content-Type"), "application/json");
    }
}

TEST(HttpTest, NoAnswerIsAConnectionError) {
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nobody listens.
    const std::string closedPort = LoopbackServer(200, "").Url();
    LoopbackServer mute(LoopbackServer::kNeverAnswer, "");
    LoopbackServer impostor(200, "", LoopbackServer::Tls::Untrusted);
    for (const std::string& url : {closedPort, mute.Url(), impostor.Url(), std::string("file:///dev/null")}) {
        // The mute server accepts the request and stays silent, so the one-second limit is what
        // ends that case.
        const HttpResponse response = Post({.url = url, .timeoutSeconds = 1});
        EXPECT_EQ(response.result, HttpResult::ConnectionError) << url;
        EXPECT_NE(response.error, "");
    }
    EXPECT_TRUE(impostor.Requests().empty()) << "a server with a certificate nobody vouches for is told nothing";
}

// The transfer has no time-out and the server outlives it, so a destructor that waited would never return.
TEST(HttpTest, ATransferCanBeAbandoned) {
    LoopbackServer mute(LoopbackServer::kNeverAnswer, "");
    const HttpTransfer transfer({.url = mute.Url()});
    // Waiting for the request to arrive makes sure the transfer is under way when it is abandoned.
    ASSERT_TRUE(Eventually([&] { return mute.Requests().size() == 1; }));
    EXPECT_FALSE(transfer.IsDone());
}

using BrowserTest = EngineTest;

TEST_F(BrowserTest, OpensWebAddressesAndBundledPagesOnly) {
    std::vector<std::string> opened;
    ServiceLog::Get().onCall.Add([&](const ServiceCall& call) { opened.push_back(call.args.At("url").AsText()); });
    AddContent("pages/two words.html", "");
    WriteFile("outside.html", "");

    OpenPage("https://example.org/?a=1&b=$(c)");
    OpenPage("pages/two words.html");
    for (const char* refused : {"--help", "file:///bin/sh", "settings.yaml", "../outside.html", "pages/none.html"}) {
        OpenPage(refused);
        ExpectError(refused);
    }
    // The web address passes through untouched, shell characters included, while the space in the
    // file name becomes %20. The exact list also shows that the refused addresses were not opened.
    EXPECT_THAT(opened, ElementsAre("https://example.org/?a=1&b=$(c)",
                                    AllOf(StartsWith("file:///"), EndsWith("/pages/two%20words.html"))));
}

}  // namespace
}  // namespace engine
