#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/http/CurlHttpClient.h"

using namespace platform;

namespace {

// Accepts one connection on 127.0.0.1, records the raw request and answers with a canned response.
class OneShotServer {
  public:
    // Answers `delay` after the request has been read.
    explicit OneShotServer(std::string response, std::chrono::milliseconds delay = {})
        : response_(std::move(response)), delay_(delay) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 1);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~OneShotServer() {
        ::shutdown(fd_, SHUT_RDWR);
        thread_.join();
        ::close(fd_);
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Only read after the client's callback ran: the answer is written after the request is stored.
    const std::string& RawRequest() const { return request_; }

  private:
    void Serve() {
        const int client = ::accept(fd_, nullptr, nullptr);
        if (client < 0) return;
        std::string data;
        char buffer[4096];
        for (;;) {
            const auto headerEnd = data.find("\r\n\r\n");
            if (headerEnd != std::string::npos) {
                std::size_t length = 0;
                const auto pos = data.find("Content-Length: ");
                if (pos != std::string::npos && pos < headerEnd) length = std::stoul(data.substr(pos + 16));
                if (data.size() >= headerEnd + 4 + length) break;
            }
            const auto n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            data.append(buffer, static_cast<std::size_t>(n));
        }
        request_ = data;
        std::this_thread::sleep_for(delay_);
        ::send(client, response_.data(), response_.size(), MSG_NOSIGNAL);
        ::close(client);
    }

    std::string response_;
    std::chrono::milliseconds delay_;
    std::string request_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

std::optional<HttpResponse> PollUntilDone(CurlHttpClient& http, const std::optional<HttpResponse>& result) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!result && std::chrono::steady_clock::now() < deadline) {
        http.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return result;
}

int UnusedLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

}  // namespace

TEST(CurlHttpClient, PostsEncodedFormAndDeliversErrorStatusAsAReply) {
    OneShotServer server(
        "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\n{\"a\":\"b\"}");
    CurlHttpClient http;
    std::optional<HttpResponse> result;
    bool calledOutsidePoll = false;
    bool inPoll = false;
    http.PostForm(server.Url("/index.php/User/Login"), {{"data", "{\"x\":1}"}, {"data2", "f0"}},
                  [&](const HttpResponse& r) {
                      calledOutsidePoll = !inPoll;
                      result = r;
                  });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!result && std::chrono::steady_clock::now() < deadline) {
        inPoll = true;
        http.Poll();
        inPoll = false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(result);
    EXPECT_FALSE(calledOutsidePoll);
    EXPECT_FALSE(result->networkError);
    EXPECT_EQ(result->statusCode, 404);
    EXPECT_EQ(result->body, "{\"a\":\"b\"}");
    EXPECT_EQ(http.PendingCount(), 0u);

    const std::string& raw = server.RawRequest();
    EXPECT_EQ(raw.rfind("POST /index.php/User/Login HTTP/1.1\r\n", 0), 0u) << raw;
    EXPECT_NE(raw.find("Content-Type: application/x-www-form-urlencoded\r\n"), std::string::npos);
    EXPECT_EQ(raw.find("Expect:"), std::string::npos);
    EXPECT_EQ(raw.substr(raw.find("\r\n\r\n") + 4), "data=%7B%22x%22%3A1%7D&data2=f0");
}

TEST(CurlHttpClient, GetReturnsBodyOfAnyStatus) {
    OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
    CurlHttpClient http;
    std::optional<HttpResponse> result;
    http.Get(server.Url("/game.json"), [&](const HttpResponse& r) { result = r; });
    ASSERT_TRUE(PollUntilDone(http, result));
    EXPECT_FALSE(result->networkError);
    EXPECT_EQ(result->statusCode, 200);
    EXPECT_EQ(result->body, "hello");
    EXPECT_EQ(server.RawRequest().rfind("GET /game.json HTTP/1.1\r\n", 0), 0u);
}

TEST(CurlHttpClient, FinishingInPollAnswersEveryRunningRequestInThatPoll) {
    OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello",
                         std::chrono::milliseconds(300));
    CurlHttpClient::Options options;
    options.finishInPoll = true;
    CurlHttpClient http(options);
    std::optional<HttpResponse> slow, refused;
    http.Get(server.Url("/slow"), [&](const HttpResponse& r) { slow = r; });
    http.Get("http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + "/",
             [&](const HttpResponse& r) { refused = r; });
    http.Poll();
    ASSERT_TRUE(slow) << "a reply 300 ms late still lands in the first poll";
    EXPECT_EQ(slow->body, "hello");
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->networkError);
    EXPECT_EQ(http.PendingCount(), 0u);
}

TEST(CurlHttpClient, RefusedConnectionIsANetworkErrorWithoutStatus) {
    CurlHttpClient http;
    std::optional<HttpResponse> result;
    http.Get("http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + "/x",
             [&](const HttpResponse& r) { result = r; });
    ASSERT_TRUE(PollUntilDone(http, result));
    EXPECT_TRUE(result->networkError);
    EXPECT_EQ(result->statusCode, 0);
    EXPECT_FALSE(result->errorText.empty());
}

TEST(CurlHttpClient, ConnectionClosedWithoutAnyReplyIsANetworkError) {
    OneShotServer server("");
    CurlHttpClient http;
    std::optional<HttpResponse> result;
    http.Get(server.Url("/x"), [&](const HttpResponse& r) { result = r; });
    ASSERT_TRUE(PollUntilDone(http, result));
    EXPECT_TRUE(result->networkError);
}

TEST(CurlHttpClient, CancelledRequestNeverCallsBackAndOthersStillComplete) {
    OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    CurlHttpClient http;
    bool cancelledRan = false;
    std::optional<HttpResponse> result;
    const auto id = http.Get("http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + "/never",
                             [&](const HttpResponse&) { cancelledRan = true; });
    http.Cancel(id);
    http.Get(server.Url("/ok"), [&](const HttpResponse& r) { result = r; });
    ASSERT_TRUE(PollUntilDone(http, result));
    for (int i = 0; i < 20; ++i) http.Poll();
    EXPECT_FALSE(cancelledRan);
    EXPECT_EQ(result->body, "ok");
}
