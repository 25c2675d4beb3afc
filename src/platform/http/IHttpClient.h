#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/di/Lifecycle.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"

namespace platform {

using HttpRequestId = std::uint64_t;
using HttpCallback = std::function<void(const HttpResponse&)>;

// Asynchronous text HTTP. Requests progress only inside Poll(), which the frame loop calls once per
// frame on the main thread; completion callbacks therefore always run on the main thread, inside Poll.
// As a tickable, a client bound as a single in a container (or added to the engine) is polled by Tick.
class IHttpClient : public ITickable {
  public:
    void Tick() override { Poll(); }

    // URL-encoded form POST; fields are sent in the given order.
    virtual HttpRequestId PostForm(const std::string& url, const std::vector<FormField>& fields,
                                   HttpCallback onComplete) = 0;
    virtual HttpRequestId Get(const std::string& url, HttpCallback onComplete) = 0;
    // Drops a pending request; its callback never runs. Unknown or finished ids are ignored.
    virtual void Cancel(HttpRequestId id) = 0;
    virtual void Poll() = 0;
    [[nodiscard]] virtual std::size_t PendingCount() const = 0;
};

}  // namespace platform
