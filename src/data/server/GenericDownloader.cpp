/*
 * Downloads text over HTTP in a routine that waits for each answer and asks again after a network
 * error until the attempts are used up.
 */
#include "data/server/GenericDownloader.h"

#include <utility>

#include "platform/di/DiContainer.h"
#include "platform/http/IHttpClient.h"
#include "platform/http/PendingHttpRequest.h"
#include "platform/log/Guarded.h"
#include "platform/log/Log.h"
#include "platform/routines/Waits.h"

namespace data::server {

void GenericDownloader::Inject(platform::DiContainer& container) {
    http_ = container.Resolve<platform::IHttpClient>();
}

void GenericDownloader::DownloadText(const std::string& url, int retries, float seconds, OnOk onOk,
                                     OnFail onFail) {
    (void)seconds;
    StartRoutine(Download(url, retries, std::move(onOk), std::move(onFail)));
}

// The url and callbacks are taken by value because the routine outlives the call that started it.
platform::Routine GenericDownloader::Download(std::string url, int retries, OnOk onOk, OnFail onFail) {
    int left = retries;
    // Counts attempts in total, not extra ones: 3 means at most three requests, logged as 3, 2 and
    // 1 pending when each fails.
    while (left > 0) {
        const auto pending = platform::PendingHttpRequest::Get(http_, url);
        const platform::WaitUntil answered([pending] { return pending->answered(); });
        co_await answered;
        const platform::HttpResponse& response = pending->response();
        const auto what = [&url] { return "Download callback for " + url; };
        // Only a network error leads to another attempt; any other answer, whatever its status
        // code, goes to onOk.
        if (!response.networkError) {
            if (onOk) platform::Guarded(what, [&] { onOk(response.body); });
            co_return;
        }
        platform::Log::Error("ERROR DOWNLOADING " + url + " Pending retries: " + std::to_string(left));
        --left;
        if (left == 0 && onFail)
            platform::Guarded(what, [&] { onFail(static_cast<int>(response.statusCode)); });
    }
}

}  // namespace data::server
