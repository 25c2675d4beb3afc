/*
 * Sends server calls as signed form posts and turns each outcome into call processing and bus
 * events. A new call gets its tries and is either started at once or queued; the send loop takes
 * queued calls one at a time and waits for each to end. A network error uses up a try and sends
 * the call round again, while a completed request goes on to ProcessReply. Failures found by the
 * engine end in RunFailurePath. Inject must come first, and queued calls move only once InitEngine
 * has started the loop.
 */
#include "data/server/WebCallJsonEngine.h"

#include <cctype>
#include <exception>
#include <optional>
#include <utility>

#include "core/analytics_events/IAnalyticsProvider.h"
#include "core/assertions/StackTrace.h"
#include "core/json/IJsonSystem.h"
#include "core/messaging/IMessageBusGlobalSubscriber.h"
#include "data/errors/ErrorCodes.h"
#include "data/server/CallClientErrorEvent.h"
#include "data/server/CallProxyErrorEvent.h"
#include "data/server/CallServerErrorEvent.h"
#include "data/server/CallStartedEvent.h"
#include "data/server/CallSuccessEvent.h"
#include "data/server/CoreServerSettings.h"
#include "data/server/ISecuritySigner.h"
#include "data/server/IWebCallScheduler.h"
#include "data/server/SessionMask.h"
#include "platform/di/DiContainer.h"
#include "platform/http/IHttpClient.h"
#include "platform/http/PendingHttpRequest.h"
#include "platform/log/Guarded.h"
#include "platform/log/Log.h"
#include "platform/routines/Waits.h"

namespace data::server {
namespace {

using errors::ErrorCodes;

// The result is a view into the caller's text, which must outlive it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// For the log line only: "//" inside the route read as "/".
std::string CollapseSlashes(std::string_view route) {
    std::string out;
    for (const char c : route) {
        if (c == '/' && !out.empty() && out.back() == '/') continue;
        out.push_back(c);
    }
    return out;
}

// Only one slash is removed: "//a" becomes "/a".
std::string_view WithoutLeadingSlash(std::string_view route) {
    if (!route.empty() && route.front() == '/') route.remove_prefix(1);
    return route;
}

CallException Caught(std::string message) {
    return CallException{std::move(message), core::CurrentStackTrace(1)};
}

// Drops the call's callbacks when its attempt ends, unless the call was queued for another attempt; a
// call dropped by Stop lets go of them too.
struct CallbackRelease {
    std::shared_ptr<CallBase> call;
    bool requeued = false;

    explicit CallbackRelease(std::shared_ptr<CallBase> c) : call(std::move(c)) {}
    // A copied guard would release the callbacks as soon as the first of the two was destroyed,
    // while the attempt might still need them.
    CallbackRelease(const CallbackRelease&) = delete;
    CallbackRelease& operator=(const CallbackRelease&) = delete;
    ~CallbackRelease() {
        if (call && !requeued) call->ReleaseCallbacks();
    }
};

}  // namespace

void WebCallJsonEngine::Inject(platform::DiContainer& container) {
    scheduler_ = container.Resolve<IWebCallScheduler>();
    signer_ = container.Resolve<ISecuritySigner>();
    serverSettings_ = container.Resolve<CoreServerSettings>();
    json_ = container.Resolve<core::json::IJsonSystem>();
    messageBus_ = container.Resolve<core::messaging::IMessageBusGlobalSubscriber>();
    analyticsProvider_ = container.TryResolve<core::analytics_events::IAnalyticsProvider>();
    http_ = container.Resolve<platform::IHttpClient>();
}

// An OK result wins over whatever the error code says. With another result, a code that ErrorCodes
// lists as a non-error still does not count as a server error.
bool WebCallJsonEngine::IsServerReplyError(const CallBase& call) {
    if (call.result == static_cast<int>(CallBase::eResult::RESULT_OK)) return false;
    return !ErrorCodes::IsNonErrorCode(call.errorCode);
}

// Looks only at the first character after white space, so {"a": passes here and fails later in
// PopulateReply.
bool WebCallJsonEngine::IsValidReply(std::string_view text) {
    const auto trimmed = Trim(text);
    return !trimmed.empty() && trimmed.front() == '{';
}

bool WebCallJsonEngine::IsProxyError(std::string_view text) {
    const auto trimmed = Trim(text);
    return trimmed.find("<html") != std::string_view::npos || trimmed.find("<HTML") != std::string_view::npos;
}

// The base address is expected to end in "/", so "host/" and "/a/b" join as "host/a/b".
std::string WebCallJsonEngine::BuildUrl(const std::string& serverUrl, std::string_view route) {
    return serverUrl + std::string(WithoutLeadingSlash(route));
}

void WebCallJsonEngine::AddNewCall(std::shared_ptr<CallBase> call) {
    if (!call) return;
    // The tries are set here and not in Dispatch, because retries also go through Dispatch and
    // would otherwise get a full count each time and never run out.
    call->set_leftTries(kAttempts);
    Dispatch(std::move(call));
}

void WebCallJsonEngine::Dispatch(std::shared_ptr<CallBase> call) {
    if (call->priority() == CallBase::ePriority::PRIORITY_NOW) {
        // Such a call runs in a routine of its own beside the send loop, so it waits for no queued
        // call.
        StartRoutine(ProcessCall(std::move(call)));
        return;
    }
    if (scheduler_) scheduler_->AddRequest(std::move(call));
}

void WebCallJsonEngine::InitEngine() {
    // A second loop would take calls from the same scheduler and send them side by side.
    if (sendCallsRoutine_) StopRoutine(sendCallsRoutine_);
    sendCallsRoutine_ = StartRoutine(SendCalls());
}

void WebCallJsonEngine::Stop() {
    if (scheduler_) {
        // Dropped calls never call back; let go of their callbacks so nothing they hold stays alive.
        while (auto call = scheduler_->GetNextCallToProcess()) call->ReleaseCallbacks();
        scheduler_->Clear();
    }
    // This also ends the calls started outside the loop. As their frames go, the guard in
    // ProcessCall releases the callbacks and the pending request is cancelled.
    StopAllRoutines();
    // The loop's routine has just been stopped with the others, so the handle is cleared before
    // InitEngine checks it.
    sendCallsRoutine_ = {};
    InitEngine();
}

platform::Routine WebCallJsonEngine::SendCalls() {
    // Calls queued in the frame the loop starts can thus be sorted by priority before the first is
    // taken.
    co_await platform::NextFrame{};
    for (;;) {
        auto call = scheduler_ ? scheduler_->GetNextCallToProcess() : nullptr;
        if (!call) {
            // Without this wait an empty queue would keep the loop spinning and never give control
            // back.
            co_await platform::NextFrame{};
            continue;
        }
        // Copied now because the call is moved into ProcessCall, and the route is still needed if
        // that ends in an exception.
        const std::string route = call->command();
        // Named, not a temporary: g++ 12 may destroy a temporary of a co_await expression twice.
        platform::CatchingRoutine processing = platform::Catching(ProcessCall(std::move(call)));
        // Whatever one call does, the loop serves the next.
        if (const auto error = co_await std::move(processing))
            platform::Log::Exception("Call " + route +
                                     " ended by an exception: " + platform::ExceptionMessage(error));
        // A call can fail before its first wait, for instance when signing fails; this pause keeps
        // a row of such calls from running in a single frame.
        co_await platform::NextFrame{};
    }
}

platform::Routine WebCallJsonEngine::ProcessCall(std::shared_ptr<CallBase> call) {
    // Declared first so that it covers each exit below, as well as a Stop that destroys the frame
    // halfway.
    CallbackRelease release(call);

    std::optional<std::string> data;
    std::optional<std::string> signature;
    std::string thrown;
    // If signing throws, data is already set and the signature is not, which is how the message
    // below tells the two failures apart.
    platform::GuardedOr(
        [&] {
            if (json_) data = json_->SerializeObject(call->callParameters);
            if (data && signer_) signature = signer_->Sign(*data);
        },
        [&thrown](const std::string& message) { thrown = message; });
    if (!data || !signature) {
        // The call is failed here rather than sent unsigned or left to break the loop.
        std::string what = !data ? "Call " + call->command() + ": the request parameters could not be written"
                                 : "Call " + call->command() + ": the request could not be signed";
        if (!thrown.empty()) what += ": " + thrown;
        platform::Log::Error(what);
        FailWithClientError(call, Caught(what), std::string());
        co_return;
    }

    const std::string serverUrl = serverSettings_ ? serverSettings_->serverURL() : std::string();
    const std::string url = BuildUrl(serverUrl, call->command());
    platform::Log::Info(MaskSession(BuildUrl(serverUrl, CollapseSlashes(call->command()))));
    // Masking works on a copy; the text that is posted stays exactly the one that was signed.
    platform::Log::Info(MaskSession(*data));

    // Raised for each attempt, retries included, but not for a call that failed before it could be
    // sent.
    if (messageBus_) messageBus_->Notify(CallStartedEvent(call));
    // Destroyed with this frame: a Stop while the request is on the wire cancels it.
    const auto pending =
        platform::PendingHttpRequest::PostForm(http_, url, {{"data", *data}, {"data2", *signature}});
    // Named, not a temporary: g++ 12 may destroy a capturing temporary of a co_await expression twice.
    const platform::WaitUntil answered([pending] { return pending->answered(); });
    co_await answered;

    const platform::HttpResponse& response = pending->response();
    platform::Log::Info(MaskSession(response.networkError ? response.errorText : response.body));

    if (response.networkError) {
        // With 3 tries, for example, the first error leaves 2 and the second leaves 1, both
        // sending the call again; the third leaves 0 and fails it.
        call->set_leftTries(call->leftTries() - 1);
        if (call->leftTries() > 0) {
            // Otherwise the guard would drop the callbacks that the next attempt still has to use.
            release.requeued = true;
            Dispatch(call);
            co_return;
        }
        // Both values are set before the call processes its own failure. Here the bus event
        // follows that processing, whereas the failure branches of ProcessReply raise their event
        // first.
        call->result = 0;
        call->errorCode = ErrorCodes::ConnectionError;
        RunFailurePath(*call);
        if (messageBus_)
            messageBus_->Notify(CallServerErrorEvent(call, ErrorCodes::ConnectionError, response.body));
        co_return;
    }
    ProcessReply(call, response.body);
}

void WebCallJsonEngine::ProcessReply(const std::shared_ptr<CallBase>& call, const std::string& reply) {
    bool unreadable = false;
    std::optional<CallException> failure;
    // Whatever throws here ran on a reply that reads as JSON, so it is the client's failure.
    platform::GuardedOr(
        [&] {
            // Only an object can be read into a call; "null", arrays and bare values fail like malformed
            // text.
            if (!json_ || !IsValidReply(reply) || !call->PopulateReply(*json_, reply)) {
                // Tells a reply that could not be read from an exception thrown while handling it,
                // since both fill in failure.
                unreadable = true;
                failure = Caught("The reply could not be read into call " + call->command());
                return;
            }
            // Runs before the bus hears of the reply; if it throws, neither event below is sent
            // and the call ends as a client error.
            call->ProcessResult();
            if (!messageBus_) return;
            if (IsServerReplyError(*call)) {
                messageBus_->Notify(CallServerErrorEvent(call, call->errorCode, reply));
            } else {
                // Also reached when the result is not OK but the error code is a non-error one.
                messageBus_->Notify(CallSuccessEvent(call, reply));
            }
        },
        [&failure](const std::string& message) { failure = Caught(message); });
    if (!failure) return;

    // JSON-looking text that does not read is the client's failure, like an exception in processing.
    if (!unreadable || IsValidReply(reply)) {
        FailWithClientError(call, std::move(*failure), reply);
        return;
    }
    // What remains is text that does not start like an object: a page containing "<html" is a
    // proxy error, while an empty reply or "null" counts as a connection error.
    if (IsProxyError(reply)) {
        call->errorCode = ErrorCodes::ProxyError;
        if (messageBus_) messageBus_->Notify(CallProxyErrorEvent(call));
    } else {
        call->errorCode = ErrorCodes::ConnectionError;
        if (messageBus_) messageBus_->Notify(CallServerErrorEvent(call, ErrorCodes::ConnectionError, reply));
    }
    call->result = 0;
    RunFailurePath(*call);
}

// Leaves errorCode as the call holds it; the details travel in the event's exception and reply.
void WebCallJsonEngine::FailWithClientError(const std::shared_ptr<CallBase>& call, CallException exception,
                                            const std::string& reply) {
    if (messageBus_) messageBus_->Notify(CallClientErrorEvent(std::move(exception), call, reply));
    // The reply may have filled in a result before the failure, so it is overwritten before the
    // call is processed as failed.
    call->result = 0;
    RunFailurePath(*call);
}

void WebCallJsonEngine::RunFailurePath(CallBase& call) {
    // ProcessResult may be the very step that threw before. A second exception is logged and goes
    // no further, so the caller can still send its event.
    platform::GuardedOr([&call] { call.ProcessResult(); },
                        [&call](const std::string& message) {
                            platform::Log::Exception("Call " + call.command() +
                                                     " failed while reporting its failure: " + message);
                        });
}

}  // namespace data::server
