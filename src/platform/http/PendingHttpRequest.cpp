/*
 * Joins a client's callback to a shared object that can be checked for the answer. The object
 * keeps the client alive, while the callback refers back to the object only weakly.
 */
#include "platform/http/PendingHttpRequest.h"

#include <utility>

namespace platform {

HttpCallback PendingHttpRequest::Receiver(const std::shared_ptr<PendingHttpRequest>& pending) {
    // A strong pointer here would let the pending callback keep the object alive, so its
    // destructor could not cancel the request. If the object is gone, the response is dropped.
    std::weak_ptr<PendingHttpRequest> weak = pending;
    return [weak](const HttpResponse& response) {
        if (const auto p = weak.lock()) {
            p->response_ = response;
            p->answered_ = true;
        }
    };
}

// Fills in the same fields a failed transfer would, so waiting code needs no separate case for a
// null client.
void PendingHttpRequest::AnswerWithoutClient() {
    answered_ = true;
    response_.networkError = true;
    response_.errorText = "no HTTP client";
}

std::shared_ptr<PendingHttpRequest> PendingHttpRequest::Get(std::shared_ptr<IHttpClient> http,
                                                            const std::string& url) {
    auto pending = std::make_shared<PendingHttpRequest>();
    if (!http) {
        pending->AnswerWithoutClient();
        return pending;
    }
    pending->http_ = std::move(http);
    pending->id_ = pending->http_->Get(url, Receiver(pending));
    return pending;
}

std::shared_ptr<PendingHttpRequest> PendingHttpRequest::PostForm(std::shared_ptr<IHttpClient> http,
                                                                 const std::string& url,
                                                                 const std::vector<FormField>& fields) {
    auto pending = std::make_shared<PendingHttpRequest>();
    if (!http) {
        pending->AnswerWithoutClient();
        return pending;
    }
    pending->http_ = std::move(http);
    pending->id_ = pending->http_->PostForm(url, fields, Receiver(pending));
    return pending;
}

PendingHttpRequest::~PendingHttpRequest() {
    // Id 0 means that no request was made. An answered request has nothing left to cancel.
    if (http_ && id_ != 0 && !answered_) http_->Cancel(id_);
}

}  // namespace platform
