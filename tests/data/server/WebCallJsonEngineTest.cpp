/*
 * Drives calls through WebCallJsonEngine and checks how each one ends. A test scripts replies on
 * the rig's HTTP client, or installs a responder, then makes a call and advances frames, since
 * replies are handled only as frames pass. It then compares the result and errorCode of the call,
 * the callbacks that ran, the events the rig recorded and the requests in Sent(). Queued calls
 * share one line and go out one after another, so many tests follow a failed or stopped call with
 * a second one to show that the queue still moves. The loopback test swaps in a real client,
 * signer and server.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "CallTestRig.h"
#include "data/server/CallSecuritySigner.h"
#include "data/server/StringCipher.h"
#include "data/server/WebCallJsonEngine.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/log/LogCapture.h"

using namespace calltest;
using data::server::CallBase;
using data::server::WebCallJsonEngine;
using platform::HttpResponse;

namespace {

HttpResponse Reply(std::string body, long status = 200) {
    return HttpResponse{false, status, std::move(body), ""};
}
// The leading true marks a transport failure, where no reply arrived at all. Reply leaves it false
// even for status 502, and the engine then judges the body.
HttpResponse NetworkDown() { return HttpResponse{true, 0, "", "Could not connect"}; }

// Returns the first field of that name, or a marker text that shows up plainly in a failed
// comparison.
std::string Form(const platform::HttpRequest& request, const std::string& name) {
    for (const auto& [key, value] : request.form) {
        if (key == name) return value;
    }
    return "<missing>";
}

}  // namespace

TEST(WebCallJsonEngine, ClassifiesEveryOutcome) {
    // One scripted call and all that should be seen of it. Rows are filled by position, so a new
    // member belongs at the end with a default, as with requests, which most rows leave at 1.
    struct Row {
        const char* name;
        std::vector<HttpResponse> script;
        bool okThrows = false;
        bool failThrows = false;
        int result;
        int errorCode;
        std::vector<std::string> callbacks;
        // Names in the order the rig recorded them; a number after the colon is the code that came
        // with the event.
        std::vector<std::string> events;
        std::size_t requests = 1;
    };
    // The body decides, not the HTTP status. Result 1 runs the success callback whatever the code;
    // other results run the failure callback, and the code picks the event: 99 or 300 gives
    // Success, 10 gives ServerError:10. A body that starts like an object but cannot be read is a
    // ClientError, an HTML page sets errorCode 7, and other bodies set 4. An errorCode of -1 means
    // that the reply set none. A throwing callback resets result to 0, runs the failure callback
    // and replaces the usual event with ClientError. Code 101 runs neither callback.
    const Row rows[] = {
        {"network error three times",
         {NetworkDown(), NetworkDown(), NetworkDown()},
         false,
         false,
         0,
         4,
         {"fail"},
         {"Started", "Started", "Started", "ServerError:4"},
         3},
        {"network error then reply",
         {NetworkDown(), Reply(R"({"result":1,"errorCode":99})")},
         false,
         false,
         1,
         99,
         {"ok"},
         {"Started", "Started", "Success"},
         2},
        {"result 1 with another code",
         {Reply(R"({"result":1,"errorCode":55,"echo":"hi"})")},
         false,
         false,
         1,
         55,
         {"ok"},
         {"Started", "Success"}},
        {"result 2 with a none code",
         {Reply(R"({"result":2,"errorCode":300})")},
         false,
         false,
         2,
         300,
         {"fail"},
         {"Started", "Success"}},
        {"result 0 with the general none code",
         {Reply(R"({"result":0,"errorCode":99})")},
         false,
         false,
         0,
         99,
         {"fail"},
         {"Started", "Success"}},
        {"result 2 with an error code",
         {Reply(R"({"result":2,"errorCode":10})")},
         false,
         false,
         2,
         10,
         {"fail"},
         {"Started", "ServerError:10"}},
        {"social link code is a server error here",
         {Reply(R"({"result":2,"errorCode":1901})")},
         false,
         false,
         2,
         1901,
         {"fail"},
         {"Started", "ServerError:1901"}},
        {"chest none code is not in the none list",
         {Reply(R"({"result":2,"errorCode":1800})")},
         false,
         false,
         2,
         1800,
         {"fail"},
         {"Started", "ServerError:1800"}},
        {"error status with JSON body is a reply",
         {Reply(R"({"result":1})", 500)},
         false,
         false,
         1,
         -1,
         {"ok"},
         {"Started", "Success"}},
        {"malformed JSON that looks like JSON",
         {Reply(R"(  {"result":1,)")},
         false,
         false,
         0,
         -1,
         {"fail"},
         {"Started", "ClientError"}},
        {"JSON that does not fit the members",
         {Reply(R"({"result":"many"})")},
         false,
         false,
         0,
         -1,
         {"fail"},
         {"Started", "ClientError"}},
        {"HTML page from a proxy",
         {Reply("<HTML><body>blocked</body></HTML>", 502)},
         false,
         false,
         0,
         7,
         {"fail"},
         {"Started", "Proxy:4"}},
        {"empty body, no retry",
         {Reply("", 502)},
         false,
         false,
         0,
         4,
         {"fail"},
         {"Started", "ServerError:4"}},
        {"plain text body",
         {Reply("Service Unavailable", 503)},
         false,
         false,
         0,
         4,
         {"fail"},
         {"Started", "ServerError:4"}},
        {"JSON that is not an object",
         {Reply("[1,2]")},
         false,
         false,
         0,
         4,
         {"fail"},
         {"Started", "ServerError:4"}},
        {"success callback throws",
         {Reply(R"({"result":1})")},
         true,
         false,
         0,
         -1,
         {"ok", "fail"},
         {"Started", "ClientError"}},
        {"failure callback throws",
         {Reply(R"({"result":2,"errorCode":10})")},
         false,
         true,
         0,
         10,
         {"fail", "fail"},
         {"Started", "ClientError"}},
        {"session on another device blocks both callbacks",
         {Reply(R"({"result":0,"errorCode":101})")},
         false,
         false,
         0,
         101,
         {},
         {"Started", "ServerError:101"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh rig for each row keeps queued replies, events and requests of one case out of
        // the next.
        Rig rig;
        for (const auto& r : row.script) rig.http->Enqueue(r);
        auto call = rig.Echo();
        ASSERT_NE(call, nullptr);
        std::vector<std::string> callbacks;
        call->Call(
            [&](CallBase&) {
                // Recorded before the throw, so a callback that breaks still counts as having run.
                callbacks.push_back("ok");
                if (row.okThrows) throw std::runtime_error("ok handler broke");
            },
            [&](CallBase&) {
                callbacks.push_back("fail");
                if (row.failThrows) throw std::runtime_error("fail handler broke");
            });
        // Twenty frames leave room for three tries in the longest row.
        rig.Frame(20);
        EXPECT_EQ(call->result, row.result);
        EXPECT_EQ(call->errorCode, row.errorCode);
        EXPECT_EQ(callbacks, row.callbacks);
        EXPECT_EQ(rig.events, row.events);
        // Tells a retry from a final failure: a network error is sent up to three times, while an
        // empty body also ends with code 4 but after one request.
        EXPECT_EQ(rig.http->Sent().size(), row.requests);
        EXPECT_EQ(rig.http->PendingCount(), 0u);
    }
}

TEST(WebCallJsonEngine, ReplyIsPopulatedIntoTheCallBeforeItsCallbackRuns) {
    Rig rig;
    // The extra "unknown" key has no member to go to and must not make the reply fail.
    rig.http->EnqueueReply(R"({"result":1,"errorCode":99,"echo":"pong","unknown":[1]})");
    auto call = rig.Echo();
    std::string seen;
    // The cast holds because rig.Echo() makes a CallEcho. The value is copied inside the callback,
    // as reading it after the frames would not show that it was there in time.
    call->Call([&](CallBase& c) { seen = static_cast<CallEcho&>(c).echo; }, nullptr);
    rig.Frame(5);
    EXPECT_EQ(seen, "pong");
}

TEST(WebCallJsonEngine, ThreeCallsQueuedInOneFrameGoOutInOrderOnePerFrame) {
    Rig rig;
    std::vector<long long> sentAt;
    std::vector<long long> finishedAt;
    rig.http->SetResponder(
        [&](const platform::HttpRequest&) { return std::optional<HttpResponse>(Reply(R"({"result":1})")); });
    std::vector<std::shared_ptr<CallEcho>> calls;
    std::vector<std::string> order;
    for (const char* route : {"A/First", "B/Second", "C/Third"}) {
        auto call = rig.Echo();
        call->set_command(route);
        // The route is captured by value because the loop variable is gone by the time the
        // callback runs; the vectors and the rig outlive the frames and can be references.
        call->Call(
            [&, route](CallBase&) {
                order.push_back(route);
                finishedAt.push_back(rig.engine.clock().frameCount());
            },
            nullptr);
        calls.push_back(call);
    }
    std::size_t seen = 0;
    for (int i = 0; i < 20; ++i) {
        rig.Frame();
        // Gives each newly sent request the number of the frame just run. A loop rather than an
        // if, so two requests in one frame would get equal numbers and fail the checks below.
        while (seen < rig.http->Sent().size()) {
            sentAt.push_back(rig.engine.clock().frameCount());
            ++seen;
        }
    }
    ASSERT_EQ(rig.http->Sent().size(), 3u);
    EXPECT_EQ(rig.http->Sent()[0].url, "http://game.test/index.php/A/First");
    EXPECT_EQ(rig.http->Sent()[1].url, "http://game.test/index.php/B/Second");
    EXPECT_EQ(rig.http->Sent()[2].url, "http://game.test/index.php/C/Third");
    EXPECT_EQ(order, (std::vector<std::string>{"A/First", "B/Second", "C/Third"}));
    ASSERT_EQ(finishedAt.size(), 3u);
    for (int i = 1; i < 3; ++i) {
        // Strictly greater: the next call must wait for a later frame, not just for a later moment
        // in the frame where the previous one finished.
        EXPECT_GT(sentAt[i], finishedAt[i - 1])
            << "call " << i << " started before the previous one finished";
        EXPECT_GT(sentAt[i], sentAt[i - 1]);
    }
}

TEST(WebCallJsonEngine, NetworkErrorRequeuesBehindWaitingCallsThenFailsWithCode4) {
    Rig rig;
    rig.http->Enqueue(NetworkDown());           // A, first attempt
    rig.http->EnqueueReply(R"({"result":1})");  // B
    rig.http->Enqueue(NetworkDown());           // A, second
    rig.http->Enqueue(NetworkDown());           // A, third
    std::vector<std::string> log;
    auto a = rig.Echo();
    a->set_command("A");
    auto b = rig.Echo();
    b->set_command("B");
    a->Call([&](CallBase&) { log.push_back("A ok"); },
            [&](CallBase& c) { log.push_back("A fail " + std::to_string(c.errorCode)); });
    b->Call([&](CallBase&) { log.push_back("B ok"); }, [&](CallBase&) { log.push_back("B fail"); });
    rig.Frame(30);
    ASSERT_EQ(rig.http->Sent().size(), 4u);
    std::vector<std::string> urls;
    for (const auto& r : rig.http->Sent()) urls.push_back(r.url.substr(r.url.rfind('/') + 1));
    // A fails first and goes back behind B, which was already waiting. After B has finished the
    // queue holds only A, so its last two tries follow each other.
    EXPECT_EQ(urls, (std::vector<std::string>{"A", "B", "A", "A"}));
    EXPECT_EQ(Form(rig.http->Sent()[0], "data"),
              Form(rig.http->Sent()[3], "data"));  // same parameters each time
    // The failure callback of A runs once, after the third try; the two earlier failures stay
    // silent.
    EXPECT_EQ(log, (std::vector<std::string>{"B ok", "A fail 4"}));
    EXPECT_EQ(a->leftTries(), 0);
}

TEST(WebCallJsonEngine, PostsSignedFormWithEnvelopeAfterOwnParameters) {
    Rig rig;
    rig.http->EnqueueReply(R"({"result":1})");
    auto call = rig.Echo();
    call->AddParameter("own", "x");
    // The bool version writes a bare true, while the text parameter above it is quoted.
    call->AddParameter<bool>("flag", true);
    call->Call(nullptr, nullptr);
    rig.Frame(3);
    ASSERT_EQ(rig.http->Sent().size(), 1u);
    const auto& request = rig.http->Sent()[0];
    EXPECT_EQ(request.method, platform::HttpMethod::PostForm);
    EXPECT_EQ(request.url, "http://game.test/index.php/Test/Echo");
    ASSERT_EQ(request.form.size(), 2u);
    EXPECT_EQ(request.form[0].first, "data");
    EXPECT_EQ(request.form[1].first, "data2");
    const std::string data = request.form[0].second;
    // Compared as text, not as parsed JSON, because the signature covers this exact string: the
    // call's own parameters come first in the order added, then the envelope.
    EXPECT_EQ(
        data,
        R"({"own":"x","flag":true,"version":1.1,"protocol_version":2,"os":"ANDROID","time_zone_diff":-3})");
    // The rig's signer wraps its input in "sig(...)", which shows exactly which text was signed.
    EXPECT_EQ(request.form[1].second, "sig(" + data + ")");
}

TEST(WebCallJsonEngine, RouteLosesOneLeadingSlashAndLogLineCollapsesDoubles) {
    struct Case {
        const char* route;
        const char* url;
        const char* logged;
    };
    // For "//Spin//Launch" one slash is dropped and the rest is appended to "index.php/", so the
    // request keeps both doubles. The log line shows them as single slashes but leaves the "//"
    // after "http:" alone.
    const Case cases[] = {
        {"/User/DroneKill", "http://game.test/index.php/User/DroneKill",
         "http://game.test/index.php/User/DroneKill"},
        {"User/DroneKill", "http://game.test/index.php/User/DroneKill",
         "http://game.test/index.php/User/DroneKill"},
        {"//Spin//Launch", "http://game.test/index.php//Spin//Launch",
         "http://game.test/index.php/Spin/Launch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        Rig rig;
        platform::LogCapture log;
        rig.http->EnqueueReply(R"({"result":1})");
        auto call = rig.Echo();
        call->set_command(c.route);
        call->Call(nullptr, nullptr);
        rig.Frame(3);
        ASSERT_EQ(rig.http->Sent().size(), 1u);
        EXPECT_EQ(rig.http->Sent()[0].url, c.url);
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

TEST(WebCallJsonEngine, SessionIsMaskedInLogLinesAndSignatureNeverLogged) {
    Rig rig;
    rig.serverSettings->set_session("S3CR3T-SESSION");
    rig.http->EnqueueReply(R"({"result":1,"session":"S3CR3T-SESSION"})");
    platform::LogCapture log;
    auto call = rig.factory->Create<CallSessionEcho>();
    call->Call(nullptr, nullptr);
    rig.Frame(3);
    ASSERT_EQ(rig.http->Sent().size(), 1u);
    const std::string data = Form(rig.http->Sent()[0], "data");
    EXPECT_NE(data.find("\"session\":\"S3CR3T-SESSION\""), std::string::npos);  // the wire keeps it
    // The reply repeats the session, so this covers the logging of both the request and the
    // answer.
    EXPECT_FALSE(log.ContainsSubstring("S3CR3T-SESSION"));
    EXPECT_FALSE(log.ContainsSubstring("sig("));
    EXPECT_TRUE(log.ContainsSubstring(R"("session":"***")"));
    EXPECT_TRUE(log.Contains(R"({"result":1,"session":"***"})"));
}

TEST(WebCallJsonEngine, StopDropsQueuedAndInFlightCallsAndAcceptsNewOnes) {
    Rig rig;
    std::vector<std::string> callbacks;
    auto inFlight = rig.Echo();
    inFlight->set_command("Slow");
    auto queued = rig.Echo();
    queued->set_command("Queued");
    inFlight->Call([&](CallBase&) { callbacks.push_back("inFlight ok"); },
                   [&](CallBase&) { callbacks.push_back("inFlight fail"); });
    queued->Call([&](CallBase&) { callbacks.push_back("queued ok"); },
                 [&](CallBase&) { callbacks.push_back("queued fail"); });
    // No reply is scripted, so the first call stays in flight and keeps the second one in the
    // queue.
    rig.Frame(3);  // the first is on the wire, unanswered
    ASSERT_EQ(rig.http->Sent().size(), 1u);
    ASSERT_EQ(rig.http->PendingCount(), 1u);

    rig.callEngine->Stop();
    EXPECT_EQ(rig.http->PendingCount(), 0u);  // the request was cancelled
    // Installed only after Stop, and it answers every request: had one of the old calls survived,
    // it would now finish and show up in callbacks.
    rig.http->SetResponder(
        [](const platform::HttpRequest&) { return std::optional<HttpResponse>(Reply(R"({"result":1})")); });
    auto after = rig.Echo();
    after->set_command("After");
    after->Call([&](CallBase&) { callbacks.push_back("after ok"); }, nullptr);
    rig.Frame(10);
    // A stopped call runs neither of its callbacks, not even the failure one, so a caller must not
    // count on hearing back after Stop.
    EXPECT_EQ(callbacks, (std::vector<std::string>{"after ok"}));
    // The two requests are Slow and After; the queued call never reached the wire.
    ASSERT_EQ(rig.http->Sent().size(), 2u);
    EXPECT_EQ(rig.http->Sent()[1].url, "http://game.test/index.php/After");
}

TEST(WebCallJsonEngine, SigningFailureFailsThatCallAndTheLoopGoesOn) {
    // The signer can fail in two ways, by giving no signature or by throwing, and both must end
    // the same.
    for (const bool throws : {false, true}) {
        SCOPED_TRACE(throws ? "signer throws" : "signer gives none");
        Rig rig;
        rig.signer->fail = !throws;
        rig.signer->throws = throws;
        std::vector<std::string> callbacks;
        auto first = rig.Echo();
        first->Call([&](CallBase&) { callbacks.push_back("first ok"); },
                    [&](CallBase&) { callbacks.push_back("first fail"); });
        rig.Frame(3);
        EXPECT_EQ(callbacks, (std::vector<std::string>{"first fail"}));
        EXPECT_TRUE(rig.http->Sent().empty());  // never sent unsigned
        // There is no Started event: signing comes before a call is announced, so a call that
        // cannot be signed reports only the error.
        EXPECT_EQ(rig.events, (std::vector<std::string>{"ClientError"}));

        // The same engine and signer carry on, so the second call succeeds only if the failed one
        // has released the queue.
        rig.signer->fail = false;
        rig.signer->throws = false;
        rig.http->EnqueueReply(R"({"result":1})");
        auto second = rig.Echo();
        second->Call([&](CallBase&) { callbacks.push_back("second ok"); }, nullptr);
        rig.Frame(5);
        EXPECT_EQ(callbacks, (std::vector<std::string>{"first fail", "second ok"}));
    }
}

// Every step of a call logs; a sink that throws on each line must change nothing of how calls end.
TEST(WebCallJsonEngine, CallsEndOnTheirOwnPathsWhileALogSinkThrows) {
    Rig rig;
    // The subscription is kept in a variable so that the sink stays attached through both calls.
    const platform::Subscription throwing = platform::Log::Subscribe(
        [](platform::LogType, const std::string&) { throw std::runtime_error("sink"); });
    // What reaches stderr in the meantime is collected and dropped below.
    testing::internal::CaptureStderr();
    std::vector<std::string> callbacks;
    rig.http->EnqueueReply(R"({"result":1})");
    auto first = rig.Echo();
    first->Call(
        [&](CallBase&) {
            callbacks.push_back("first ok");
            throw std::runtime_error("ok handler broke");
        },
        [&](CallBase&) {
            callbacks.push_back("first fail");
            throw std::runtime_error("fail handler broke");
        });
    rig.Frame(5);
    rig.http->EnqueueReply(R"({"result":1})");
    auto second = rig.Echo();
    second->Call([&](CallBase&) { callbacks.push_back("second ok"); }, nullptr);
    rig.Frame(5);
    (void)testing::internal::GetCapturedStderr();
    // Both callbacks of the first call throw, yet each runs once, a single ClientError is reported
    // and the second call ends normally.
    EXPECT_EQ(callbacks, (std::vector<std::string>{"first ok", "first fail", "second ok"}));
    EXPECT_EQ(rig.events, (std::vector<std::string>{"Started", "ClientError", "Started", "Success"}));
}

TEST(WebCallJsonEngine, NowPriorityCallRunsBesideAnUnansweredQueuedCall) {
    Rig rig;
    auto slow = rig.Echo();
    slow->set_command("Slow");
    slow->Call(nullptr, nullptr);
    rig.Frame(3);
    ASSERT_EQ(rig.http->Sent().size(), 1u);
    auto now = rig.Echo();
    now->set_command("Now");
    now->SetPriority(CallBase::ePriority::PRIORITY_NOW);
    bool done = false;
    now->Call([&](CallBase&) { done = true; }, nullptr);
    // No frame has run since Call, so the request went out inside Call itself, past the queue that
    // Slow is blocking.
    ASSERT_EQ(rig.http->Sent().size(), 2u);  // sent at once, not queued
    // Returning nullopt leaves a request unanswered. The responder also serves requests sent
    // before it was set, and here that includes Now.
    rig.http->SetResponder([](const platform::HttpRequest& r) {
        return r.url.ends_with("/Now") ? std::optional<HttpResponse>(Reply(R"({"result":1})")) : std::nullopt;
    });
    rig.Frame(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(rig.http->PendingCount(), 1u);  // the slow one still waits
}

TEST(WebCallJsonEngine, CallMadeInsideACallbackGoesOutAfterTheCurrentOne) {
    Rig rig;
    rig.http->SetResponder(
        [](const platform::HttpRequest&) { return std::optional<HttpResponse>(Reply(R"({"result":1})")); });
    auto first = rig.Echo();
    first->set_command("First");
    std::shared_ptr<CallEcho> second;
    bool secondDone = false;
    first->Call(
        [&](CallBase&) {
            second = rig.Echo();
            second->set_command("Second");
            second->Call([&](CallBase&) { secondDone = true; }, nullptr);
            // Checked while the callback of the first call is still running: the nested Call has
            // only queued its request.
            EXPECT_EQ(rig.http->Sent().size(), 1u);
        },
        nullptr);
    rig.Frame(10);
    EXPECT_TRUE(secondDone);
    ASSERT_EQ(rig.http->Sent().size(), 2u);
}

TEST(WebCallJsonEngine, StaticClassifiers) {
    // Leading white space is skipped, and the first character after it must be an opening brace;
    // an object inside an array does not count.
    EXPECT_TRUE(WebCallJsonEngine::IsValidReply("  \n{\"a\":1}"));
    EXPECT_FALSE(WebCallJsonEngine::IsValidReply("   "));
    EXPECT_FALSE(WebCallJsonEngine::IsValidReply("[{}]"));
    // The tag counts in all lower or all upper case, but not in mixed case.
    EXPECT_TRUE(WebCallJsonEngine::IsProxyError("<!DOCTYPE html><html>"));
    EXPECT_TRUE(WebCallJsonEngine::IsProxyError("<HTML>"));
    EXPECT_FALSE(WebCallJsonEngine::IsProxyError("<Html>"));
}

// One real request over loopback: a small game server checks the form fields and the signature.
TEST(WebCallJsonEngineLoopback, PostsFormFieldsAndSignatureToARealServer) {
    const std::string key = "loopback-signing-key";
    const std::string passPhrase = "Pass0phrase0For0Test";
    httplib::Server server;
    std::string gotData, gotData2, gotPath, gotContentType;
    // The route is a regular expression, hence the escaped dot. The handler runs on the server
    // thread and only copies what arrived; the checks come after the join.
    server.Post(R"(/index\.php/User/Login)", [&](const httplib::Request& req, httplib::Response& res) {
        gotPath = req.path;
        gotData = req.get_param_value("data");
        gotData2 = req.get_param_value("data2");
        gotContentType = req.get_header_value("Content-Type");
        res.set_content(R"({"result":1,"errorCode":99,"echo":"hello"})", "application/json");
    });
    // Bound before the thread starts, because the rig needs the port number for its base address.
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serverThread([&] { server.listen_after_bind(); });
    // stop() before the server runs would leave listen_after_bind waiting forever.
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    {
        auto serverSettings = std::make_shared<data::server::CoreServerSettings>();
        serverSettings->passPhrase_ = passPhrase;
        // The settings hold the signing key enciphered under the pass phrase, so the signer has to
        // decipher it before it can sign. A mistake there shows up in the signature check at the
        // end.
        serverSettings->serverHash_ = data::server::StringCipher::Encrypt(key, passPhrase).value();
        Rig::Options options;
        options.client = std::make_shared<platform::CurlHttpClient>();
        options.signer = std::make_shared<data::server::CallSecuritySigner>(serverSettings);
        options.serverBase = "http://127.0.0.1:" + std::to_string(port) + "/";
        Rig rig(options);

        auto call = rig.Echo();
        ASSERT_NE(call, nullptr);
        call->set_command("/User/Login");
        // The space, "&" and "=" have meanings of their own in a form body, so the value arrives
        // whole only if the client encodes it.
        call->AddParameter("name", "a b&c=d");
        bool ok = false;
        call->Call([&](CallBase&) { ok = true; }, nullptr);
        // Real network replies take real time, so the wait is limited by the clock and not by a
        // number of frames.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!ok && std::chrono::steady_clock::now() < deadline) {
            rig.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(ok);
        EXPECT_EQ(call->echo, "hello");
        EXPECT_EQ(call->errorCode, 99);
    }
    server.stop();
    // The join must come before the reads below: it orders them after the writes made on the
    // server thread.
    serverThread.join();

    EXPECT_EQ(gotPath, "/index.php/User/Login");
    EXPECT_EQ(gotContentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(gotData,
              R"({"name":"a b&c=d","version":1.1,"protocol_version":2,"os":"ANDROID","time_zone_diff":-3})");
    data::server::CallSecuritySigner md5;
    // The expected signature is the MD5 of the data text followed directly by the plain key,
    // written as 32 hex digits.
    EXPECT_EQ(gotData2, md5.Md5(gotData + key));
    EXPECT_EQ(gotData2.size(), 32u);
}

TEST(WebCallJsonEngine, StopFromInsideACallbackEndsThatCallAndTheEngineCarriesOn) {
    Rig rig;
    // Restart gets result 2, so it is its failure callback that runs and calls Stop, while the
    // engine is still in the middle of that call.
    rig.http->SetResponder([](const platform::HttpRequest& r) {
        return std::optional<HttpResponse>(
            Reply(r.url.ends_with("/Restart") ? R"({"result":2,"errorCode":13})" : R"({"result":1})"));
    });
    std::vector<std::string> callbacks;
    auto first = rig.Echo();
    first->set_command("Restart");
    auto dropped = rig.Echo();
    dropped->set_command("Dropped");
    first->Call(nullptr, [&](CallBase&) {
        callbacks.push_back("restart");
        rig.callEngine->Stop();
    });
    // Queued behind Restart, so it is still waiting when Stop empties the queue.
    dropped->Call([&](CallBase&) { callbacks.push_back("dropped ran"); }, nullptr);
    rig.Frame(5);
    auto after = rig.Echo();
    after->set_command("After");
    after->Call([&](CallBase&) { callbacks.push_back("after ok"); }, nullptr);
    rig.Frame(5);
    EXPECT_EQ(callbacks, (std::vector<std::string>{"restart", "after ok"}));
    // Restart and After are the two requests. After goes out only if the engine picks up new work
    // once the callback that stopped it has returned.
    ASSERT_EQ(rig.http->Sent().size(), 2u);
}
