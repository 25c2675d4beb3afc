#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/http/FakeHttpClient.h"

using namespace platform;

TEST(FakeHttpClient, AnswersPendingRequestsInOrderOnlyInsidePoll) {
    FakeHttpClient http;
    std::vector<std::string> got;
    http.EnqueueReply("one", 404);
    http.EnqueueNetworkError();
    http.PostForm("http://h/a", {{"data", "x"}}, [&](const HttpResponse& r) {
        got.push_back(r.body + ":" + std::to_string(r.statusCode) + (r.networkError ? ":net" : ""));
    });
    http.Get("http://h/b", [&](const HttpResponse& r) { got.push_back(r.networkError ? "net" : "reply"); });
    http.Get("http://h/c", [&](const HttpResponse&) { got.push_back("third"); });
    EXPECT_TRUE(got.empty());

    http.Poll();
    EXPECT_EQ(got, (std::vector<std::string>{"one:404", "net"}));
    EXPECT_EQ(http.PendingCount(), 1u);  // nothing scripted for the third
    ASSERT_EQ(http.Sent().size(), 3u);
    EXPECT_EQ(http.Sent()[0].method, HttpMethod::PostForm);
    EXPECT_EQ(http.Sent()[0].form, (std::vector<FormField>{{"data", "x"}}));
    EXPECT_EQ(http.Sent()[1].url, "http://h/b");
}

TEST(FakeHttpClient, RequestMadeInsideACallbackWaitsForTheNextPoll) {
    FakeHttpClient http;
    http.SetResponder([](const HttpRequest& r) {
        return std::optional<HttpResponse>(HttpResponse{false, 200, r.url, ""});
    });
    std::vector<std::string> got;
    http.Get("first", [&](const HttpResponse& r) {
        got.push_back(r.body);
        http.Get("second", [&](const HttpResponse& s) { got.push_back(s.body); });
    });
    http.Poll();
    EXPECT_EQ(got, (std::vector<std::string>{"first"}));
    http.Poll();
    EXPECT_EQ(got, (std::vector<std::string>{"first", "second"}));
}

TEST(FakeHttpClient, CancelledRequestNeverCallsBack) {
    FakeHttpClient http;
    http.EnqueueReply("a");
    http.EnqueueReply("b");
    bool firstRan = false;
    std::string second;
    const auto id = http.Get("x", [&](const HttpResponse&) { firstRan = true; });
    http.Get("y", [&](const HttpResponse& r) { second = r.body; });
    http.Cancel(id);
    http.Poll();
    EXPECT_FALSE(firstRan);
    EXPECT_EQ(second, "a");
    EXPECT_EQ(http.PendingCount(), 0u);
}
