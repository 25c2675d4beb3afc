#pragma once

#include <map>
#include <memory>

#include "platform/http/IHttpClient.h"

namespace platform {

// IHttpClient over libcurl's multi interface: Poll() advances every transfer without blocking and
// runs the callbacks of those that finished. TLS peer and host checks stay on.
class CurlHttpClient : public IHttpClient {
  public:
    struct Options {
        long connectTimeoutSeconds = 15;
        long totalTimeoutSeconds = 60;  // 0: no limit
        // Poll waits until every transfer it finds running has ended (each within its timeouts), so a
        // reply always lands in the Poll after its request: a run against a local server then takes
        // the same frames every time. Off, Poll never blocks.
        bool finishInPoll = false;
    };

    CurlHttpClient();
    explicit CurlHttpClient(Options options);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpRequestId PostForm(const std::string& url, const std::vector<FormField>& fields,
                           HttpCallback onComplete) override;
    HttpRequestId Get(const std::string& url, HttpCallback onComplete) override;
    void Cancel(HttpRequestId id) override;
    void Poll() override;
    [[nodiscard]] std::size_t PendingCount() const override { return transfers_.size(); }

  private:
    struct Transfer;

    HttpRequestId Start(std::unique_ptr<Transfer> transfer);

    Options options_;
    void* multi_ = nullptr;  // CURLM*, kept opaque so the header stays free of curl
    HttpRequestId nextId_ = 1;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform
