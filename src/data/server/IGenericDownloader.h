#pragma once

#include <functional>
#include <string>

namespace data::server {

// Fetches text files by HTTP GET, retrying at once on network errors.
class IGenericDownloader {
  public:
    using OnOk = std::function<void(const std::string&)>;
    using OnFail = std::function<void(int code)>;

    virtual ~IGenericDownloader() = default;
    virtual void InitEngine() = 0;
    // Ends every pending download without a callback.
    virtual void StopEngine() = 0;
    // Up to `retries` tries; any completed request is an answer, whatever its status. `seconds` is unused.
    virtual void DownloadText(const std::string& url, int retries, float seconds, OnOk onOk,
                              OnFail onFail) = 0;
};

}  // namespace data::server
