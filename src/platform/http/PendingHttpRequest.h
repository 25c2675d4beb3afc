#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/http/IHttpClient.h"

namespace platform {

// A request a routine waits for: it holds the answer once the client delivers it and cancels the request
// when destroyed unanswered (the waiting routine was stopped). With no client it is answered at once as a
// network error.
//
//   auto pending = PendingHttpRequest::Get(http, url);
//   const WaitUntil answered([pending] { return pending->answered(); });
//   co_await answered;
class PendingHttpRequest {
  public:
    [[nodiscard]] static std::shared_ptr<PendingHttpRequest> Get(std::shared_ptr<IHttpClient> http,
                                                                 const std::string& url);
    [[nodiscard]] static std::shared_ptr<PendingHttpRequest> PostForm(std::shared_ptr<IHttpClient> http,
                                                                      const std::string& url,
                                                                      const std::vector<FormField>& fields);

    PendingHttpRequest() = default;
    ~PendingHttpRequest();
    PendingHttpRequest(const PendingHttpRequest&) = delete;
    PendingHttpRequest& operator=(const PendingHttpRequest&) = delete;

    [[nodiscard]] bool answered() const { return answered_; }
    [[nodiscard]] const HttpResponse& response() const { return response_; }

  private:
    static HttpCallback Receiver(const std::shared_ptr<PendingHttpRequest>& pending);
    void AnswerWithoutClient();

    std::shared_ptr<IHttpClient> http_;
    HttpRequestId id_ = 0;
    bool answered_ = false;
    HttpResponse response_;
};

}  // namespace platform
