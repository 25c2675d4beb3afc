#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/http/IHttpClient.h"

namespace platform {

// Scripted IHttpClient for tests. Every request is recorded; Poll() answers the requests pending when
// it began, in order, each with the responder's answer (when set) or the next queued response. A
// request with no answer stays pending, like one still on the wire.
class FakeHttpClient : public IHttpClient {
  public:
    using Responder = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    HttpRequestId PostForm(const std::string& url, const std::vector<FormField>& fields,
                           HttpCallback onComplete) override;
    HttpRequestId Get(const std::string& url, HttpCallback onComplete) override;
    void Cancel(HttpRequestId id) override;
    void Poll() override;
    [[nodiscard]] std::size_t PendingCount() const override { return pending_.size(); }

    void Enqueue(HttpResponse response);
    void EnqueueReply(std::string body, long statusCode = 200);
    void EnqueueNetworkError(std::string errorText = "Could not connect to server");
    void SetResponder(Responder responder) { responder_ = std::move(responder); }

    // Every request made so far, in order (cancelled ones included).
    [[nodiscard]] const std::vector<HttpRequest>& Sent() const { return sent_; }
    [[nodiscard]] int PollCount() const { return polls_; }

  private:
    struct Pending {
        HttpRequestId id;
        HttpRequest request;
        HttpCallback onComplete;
    };

    HttpRequestId Record(HttpRequest request, HttpCallback onComplete);

    HttpRequestId nextId_ = 1;
    int polls_ = 0;
    std::vector<HttpRequest> sent_;
    std::vector<Pending> pending_;
    std::deque<HttpResponse> scripted_;
    Responder responder_;
};

}  // namespace platform
