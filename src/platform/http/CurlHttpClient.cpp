/*
 * Runs HTTP requests as curl easy handles attached to one multi handle. PostForm and Get prepare a
 * Transfer, Start gives it an id and files it in transfers_, and Poll advances curl, collects what
 * ended and then runs the callbacks. The id rides along as the easy handle's private pointer,
 * which is how a completion message finds its Transfer again. No lock guards this state, so calls
 * on one client must not overlap between threads.
 */
#include "platform/http/CurlHttpClient.h"

#include <curl/curl.h>

#include <exception>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/http/FormEncoding.h"
#include "platform/log/Guarded.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

// Curl needs its global setup before other use; call_once lets several clients share a single
// setup.
void EnsureCurlGlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURLM* AsMulti(void* multi) { return static_cast<CURLM*>(multi); }

// Curl may deliver a body in many pieces, so each is appended. Returning any other count than the
// one received would make curl abort the transfer with a write error.
size_t AppendBody(char* data, size_t size, size_t count, void* userData) {
    static_cast<std::string*>(userData)->append(data, size * count);
    return size * count;
}

}  // namespace

// Owns what curl points into during a request. It lives behind a unique_ptr so that the addresses
// of received and errorBuffer stay put while ownership moves between containers.
struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string postBody;  // must outlive the transfer: curl reads it while sending
    std::string received;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    HttpCallback onComplete;

    Transfer() : easy(curl_easy_init()) {}
    ~Transfer() {
        // The easy handle goes first: curl keeps a pointer to the header list rather than a copy,
        // so the list must outlast it.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
};

CurlHttpClient::CurlHttpClient() : CurlHttpClient(Options{}) {}

CurlHttpClient::CurlHttpClient(Options options) : options_(options) {
    EnsureCurlGlobalInit();
    multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    // Handles leave the multi handle before clear() destroys them, and the multi handle goes last.
    // Requests still pending end here without a callback.
    for (auto& [id, transfer] : transfers_) curl_multi_remove_handle(AsMulti(multi_), transfer->easy);
    transfers_.clear();
    curl_multi_cleanup(AsMulti(multi_));
}

HttpRequestId CurlHttpClient::PostForm(const std::string& url, const std::vector<FormField>& fields,
                                       HttpCallback onComplete) {
    auto transfer = std::make_unique<Transfer>();
    transfer->onComplete = std::move(onComplete);
    transfer->postBody = EncodeForm(fields);
    if (transfer->easy) {
        curl_easy_setopt(transfer->easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(transfer->easy, CURLOPT_POST, 1L);
        // Curl stores this pointer without copying the text, so postBody must not change from here
        // on. The URL, in contrast, is copied by curl.
        curl_easy_setopt(transfer->easy, CURLOPT_POSTFIELDS, transfer->postBody.c_str());
        curl_easy_setopt(transfer->easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(transfer->postBody.size()));
        // Suppress curl's own "Expect: 100-continue" so a server that ignores it costs no stall.
        transfer->headers = curl_slist_append(nullptr, "Expect:");
        curl_easy_setopt(transfer->easy, CURLOPT_HTTPHEADER, transfer->headers);
    }
    return Start(std::move(transfer));
}

HttpRequestId CurlHttpClient::Get(const std::string& url, HttpCallback onComplete) {
    auto transfer = std::make_unique<Transfer>();
    transfer->onComplete = std::move(onComplete);
    if (transfer->easy) {
        curl_easy_setopt(transfer->easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(transfer->easy, CURLOPT_HTTPGET, 1L);
    }
    return Start(std::move(transfer));
}

// Last step of both request kinds. It returns an id even when the transfer fails to start, so
// callers learn of failure in one place, their callback.
HttpRequestId CurlHttpClient::Start(std::unique_ptr<Transfer> transfer) {
    const HttpRequestId id = nextId_++;
    CURL* easy = transfer->easy;
    if (easy) {
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->received);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
        // The id itself is stored in the pointer value; nothing is ever dereferenced through it.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
        // Keeps curl from using signals for its timeouts, since signals affect the whole process.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, options_.connectTimeoutSeconds);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, options_.totalTimeoutSeconds);
        // Other schemes, such as file or ftp, make the transfer fail.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    }
    if (!easy || curl_multi_add_handle(AsMulti(multi_), easy) != CURLM_OK) {
        // Reported as a network error on the next Poll, like any transfer that could not reach a server.
        Log::Error("HTTP client could not start a transfer");
        if (easy) {
            // A null easy handle marks the transfer as never started; Poll and Cancel test for it.
            curl_easy_cleanup(easy);
            transfer->easy = nullptr;
        }
    }
    transfers_.emplace(id, std::move(transfer));
    return id;
}

void CurlHttpClient::Cancel(HttpRequestId id) {
    const auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    // Detach before the erase, which destroys the Transfer and its easy handle. A transfer that
    // Poll has already collected is no longer in the map, so cancelling it changes nothing.
    if (it->second->easy) curl_multi_remove_handle(AsMulti(multi_), it->second->easy);
    transfers_.erase(it);
}

void CurlHttpClient::Poll() {
    int running = 0;
    curl_multi_perform(AsMulti(multi_), &running);
    while (options_.finishInPoll && running > 0) {
        // Sleeps until there is network activity or 100 ms have passed, so the loop does not spin.
        curl_multi_poll(AsMulti(multi_), nullptr, 0, 100, nullptr);
        curl_multi_perform(AsMulti(multi_), &running);
    }

    // Collect first, call back afterwards: a callback may start or cancel requests.
    std::vector<std::pair<std::unique_ptr<Transfer>, HttpResponse>> finished;
    for (auto it = transfers_.begin(); it != transfers_.end();) {
        // Curl posts no completion message for a transfer it never accepted, so these are picked
        // out of the map by their null handle.
        if (!it->second->easy) {
            HttpResponse response;
            response.networkError = true;
            response.errorText = "transfer could not be started";
            finished.emplace_back(std::move(it->second), std::move(response));
            it = transfers_.erase(it);
        } else {
            ++it;
        }
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(AsMulti(multi_), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* privateData = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
        const auto id = static_cast<HttpRequestId>(reinterpret_cast<std::uintptr_t>(privateData));
        const auto it = transfers_.find(id);
        if (it == transfers_.end()) continue;
        // Copied now because removing the handle from the multi handle below invalidates the
        // message.
        const CURLcode code = message->data.result;
        auto transfer = std::move(it->second);
        transfers_.erase(it);
        curl_multi_remove_handle(AsMulti(multi_), transfer->easy);

        HttpResponse response;
        // CURLE_OK means a reply arrived, whatever its status: a 404 ends up here with statusCode
        // 404 and networkError false.
        if (code == CURLE_OK) {
            curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
            response.body = std::move(transfer->received);
        } else {
            // A body received in part before the failure is not passed on.
            response.networkError = true;
            // The buffer holds the more specific text but may be left empty; then curl's general
            // text for the code is used.
            response.errorText = transfer->errorBuffer[0] ? transfer->errorBuffer : curl_easy_strerror(code);
        }
        finished.emplace_back(std::move(transfer), std::move(response));
    }

    // The list is local and its transfers have already left the map, so callbacks can change
    // transfers_ freely. A request started here makes its first progress in the next Poll.
    for (auto& [transfer, response] : finished) {
        if (!transfer->onComplete) continue;
        Guarded("HTTP completion callback", [&] { transfer->onComplete(response); });
    }
}

}  // namespace platform
