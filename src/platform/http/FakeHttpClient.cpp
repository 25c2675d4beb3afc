/*
 * Answers HTTP requests from memory: PostForm and Get record a request and queue it as pending,
 * and Poll matches pending requests with answers.
 */
#include "platform/http/FakeHttpClient.h"

#include <algorithm>
#include <utility>

namespace platform {

HttpRequestId FakeHttpClient::PostForm(const std::string& url, const std::vector<FormField>& fields,
                                       HttpCallback onComplete) {
    return Record(HttpRequest{HttpMethod::PostForm, url, fields}, std::move(onComplete));
}

HttpRequestId FakeHttpClient::Get(const std::string& url, HttpCallback onComplete) {
    return Record(HttpRequest{HttpMethod::Get, url, {}}, std::move(onComplete));
}

HttpRequestId FakeHttpClient::Record(HttpRequest request, HttpCallback onComplete) {
    const HttpRequestId id = nextId_++;
    // The log takes its own copy, which stays after the request is answered or cancelled.
    sent_.push_back(request);
    pending_.push_back(Pending{id, std::move(request), std::move(onComplete)});
    return id;
}

void FakeHttpClient::Cancel(HttpRequestId id) {
    // Queued responses are not touched, so the one this request would have taken goes to a later
    // request.
    std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
}

void FakeHttpClient::Poll() {
    ++polls_;
    // Ids are copied because a callback may add or remove entries in pending_. Requests it adds
    // wait for the next Poll.
    std::vector<HttpRequestId> ids;
    for (const auto& p : pending_) ids.push_back(p.id);
    for (const HttpRequestId id : ids) {
        // A callback may have cancelled a later request of this round.
        const auto it =
            std::find_if(pending_.begin(), pending_.end(), [id](const Pending& p) { return p.id == id; });
        if (it == pending_.end()) continue;
        std::optional<HttpResponse> answer;
        if (responder_) answer = responder_(it->request);
        // The queue serves requests the responder declines. With two pending, one queued response
        // and no responder, the first is answered and the second stays pending.
        if (!answer && !scripted_.empty()) {
            answer = std::move(scripted_.front());
            scripted_.pop_front();
        }
        if (!answer) continue;
        // Taken out before the call, since the callback may change pending_ and invalidate the
        // iterator.
        HttpCallback callback = std::move(it->onComplete);
        pending_.erase(it);
        if (callback) callback(*answer);
    }
}

void FakeHttpClient::Enqueue(HttpResponse response) { scripted_.push_back(std::move(response)); }

void FakeHttpClient::EnqueueReply(std::string body, long statusCode) {
    HttpResponse response;
    response.statusCode = statusCode;
    response.body = std::move(body);
    Enqueue(std::move(response));
}

void FakeHttpClient::EnqueueNetworkError(std::string errorText) {
    HttpResponse response;
    response.networkError = true;
    response.errorText = std::move(errorText);
    Enqueue(std::move(response));
}

}  // namespace platform
