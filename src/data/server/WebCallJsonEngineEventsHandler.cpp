/*
 * Subscribes to the call engine's bus events and reports them: a design event for a start or an
 * outcome, an error event as well when the client fails on a reply, and an assertion for server
 * and proxy failures. Initialize connects the handlers and Dispose disconnects them; each handler
 * works from its event alone and keeps nothing for the next. Replies and sent parameters go
 * through MaskSession before they reach analytics. The collaborators may be null, in which case
 * their share of the work is skipped.
 */
#include "data/server/WebCallJsonEngineEventsHandler.h"

#include <cctype>
#include <map>
#include <utility>
#include <vector>

#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/ErrorEvent.h"
#include "core/analytics_events/IAnalyticsProvider.h"
#include "core/assertions/IAssertionSystem.h"
#include "core/json/IJsonSystem.h"
#include "core/messaging/IMessageBusGlobalSubscriber.h"
#include "data/errors/ErrorCodes.h"
#include "data/errors/ErrorCodesInverse.h"
#include "data/server/CallBase.h"
#include "data/server/CallClientErrorEvent.h"
#include "data/server/CallProxyErrorEvent.h"
#include "data/server/CallServerErrorEvent.h"
#include "data/server/CallStartedEvent.h"
#include "data/server/CallSuccessEvent.h"
#include "data/server/SessionMask.h"

namespace data::server {
namespace {

using core::analytics_events::DesignEvent;
using core::analytics_events::ErrorEvent;
using Categories = std::vector<std::string>;

// A null call gives an empty route, so an outcome event without a call is still reported, just
// without a name.
std::string Route(const std::shared_ptr<CallBase>& call) { return call ? call->command() : std::string(); }

// Payload shared by the design events of the four outcomes. Masking happens here, so a handler
// that builds its payload this way cannot forward a raw reply.
std::map<std::string, std::string> Received(std::string_view reply) {
    return {{"Received", MaskSession(reply)}};
}

// Replaces one occurrence at most; text without the placeholder comes back unchanged.
std::string ReplaceFirst(std::string text, std::string_view placeholder, std::string_view value) {
    const auto at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, placeholder.size(), value);
    return text;
}

}  // namespace

// Only stores the collaborators. No event arrives until Initialize has run.
WebCallJsonEngineEventsHandler::WebCallJsonEngineEventsHandler(
    std::shared_ptr<core::messaging::IMessageBusGlobalSubscriber> messageBus,
    std::shared_ptr<core::analytics_events::IAnalyticsProvider> analyticsProvider,
    std::shared_ptr<const core::json::IJsonSystem> json,
    std::shared_ptr<core::IAssertionSystem> assertionSystem)
    : messageBus_(std::move(messageBus)),
      analyticsProvider_(std::move(analyticsProvider)),
      json_(std::move(json)),
      assertionSystem_(std::move(assertionSystem)) {}

void WebCallJsonEngineEventsHandler::Initialize() {
    // A filled list means the handlers are already connected; subscribing again would report every
    // event twice. Dispose empties the list, so a later Initialize connects them anew.
    if (!messageBus_ || !subscriptions_.empty()) return;
    using H = WebCallJsonEngineEventsHandler;
    subscriptions_.push_back(messageBus_->SubscribeToGlobalBus<CallStartedEvent>(this, &H::OnCallStarted));
    subscriptions_.push_back(messageBus_->SubscribeToGlobalBus<CallSuccessEvent>(this, &H::OnCallSuccess));
    subscriptions_.push_back(
        messageBus_->SubscribeToGlobalBus<CallServerErrorEvent>(this, &H::OnCallServerError));
    subscriptions_.push_back(
        messageBus_->SubscribeToGlobalBus<CallClientErrorEvent>(this, &H::OnCallClientError));
    subscriptions_.push_back(
        messageBus_->SubscribeToGlobalBus<CallProxyErrorEvent>(this, &H::OnCallProxyError));
}

// Dropping the subscription objects is what ends the subscriptions, which were made with a raw
// pointer to this handler.
void WebCallJsonEngineEventsHandler::Dispose() { subscriptions_.clear(); }

std::string WebCallJsonEngineEventsHandler::RouteName(std::string_view route) {
    std::string name;
    name.reserve(route.size());
    for (const char c : route) {
        // The cast to unsigned char matters: std::toupper is undefined for negative values, which
        // a plain char can hold for non-ASCII bytes.
        name.push_back(c == '/' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    // Runs after the loop, when a leading "/" has already become "_": "/Spin/Launch" is
    // "_SPIN_LAUNCH" here and loses its first character. One underscore at most is removed, so
    // "//a" ends as "_A".
    if (!name.empty() && name.front() == '_') name.erase(0, 1);
    return name;
}

bool WebCallJsonEngineEventsHandler::IsIgnoredServerCode(int code) {
    using errors::ErrorCodes;
    return ErrorCodes::IsNonErrorCode(code) || code == ErrorCodes::SocialNetworkLinkNone ||
           code == ErrorCodes::SocialNetworkLinkAlreadyExists ||
           code == ErrorCodes::SocialNetworkLinkDoesNotExist;
}

void WebCallJsonEngineEventsHandler::OnCallStarted(const CallStartedEvent& event) {
    // Unlike the outcome handlers, this one needs the call itself, since its parameters are the
    // payload.
    if (!analyticsProvider_ || !event.Call) return;
    std::string sent;
    // Without a JSON system, or when serialising fails, the event still goes out with an empty
    // "Sent" text.
    if (json_) sent = json_->SerializeObject(event.Call->callParameters).value_or(std::string());
    analyticsProvider_->SendEvent(DesignEvent(RouteName(event.Call->command()),
                                              std::map<std::string, std::string>{{"Sent", MaskSession(sent)}},
                                              Categories{"Server", "Calls", "Started"}));
}

void WebCallJsonEngineEventsHandler::OnCallSuccess(const CallSuccessEvent& event) {
    if (!analyticsProvider_) return;
    analyticsProvider_->SendEvent(DesignEvent(RouteName(Route(event.Call)), Received(event.Reply),
                                              Categories{"Server", "Calls", "Success"}));
}

void WebCallJsonEngineEventsHandler::OnCallClientError(const CallClientErrorEvent& event) {
    if (!analyticsProvider_) return;
    const std::string route = Route(event.Call);
    // Masked whole: the exception's own text may quote the reply.
    std::string message = MaskSession("Client failed to process reply for call " + route +
                                      ".\nException:" + event.Exception.Message + "\nStack Trace:\n" +
                                      event.Exception.StackTrace + "\nReply:\n" + event.Reply);
    // The error id carries the route as the call gives it, while the design event below uses the
    // RouteName form; dashboards keyed on one will not match the other.
    analyticsProvider_->SendEvent(
        ErrorEvent("CLIENT_ERROR_" + route, ErrorEvent::ESeverity::Critical, std::move(message)));
    analyticsProvider_->SendEvent(DesignEvent(RouteName(route), Received(event.Reply),
                                              Categories{"Server", "Calls", "Client Critical Failure"}));
}

void WebCallJsonEngineEventsHandler::OnCallServerError(const CallServerErrorEvent& event) {
    // Comes before both the assertion and the analytics, so an ignored code leaves no trace in
    // either.
    if (IsIgnoredServerCode(event.ErrorCode)) return;
    const std::string route = Route(event.Call);
    if (assertionSystem_) {
        // The inner call fills "{0}" with the route, then the outer one fills "{1}" with the error
        // id: route "Spin" and id "X" give "Server call Spin failed with error X."
        const std::string message = ReplaceFirst(
            ReplaceFirst("Server call {0} failed with error {1}.", "{0}", route), "{1}", event.ErrorId);
        // Zero is the expected value, so a non-zero code makes the comparison false and the
        // message is reported.
        assertionSystem_->IsEqual(0, event.ErrorCode, message, core::EErrorMode::OnFalse);
    }
    // Checked only after the assertion, which must not depend on analytics being present.
    if (!analyticsProvider_) return;
    // Here the event is named after the error, with "Unknown" for a code that has no name, and the
    // route moves to the last category. Failures thus group by error first, whereas success events
    // are named by route.
    analyticsProvider_->SendEvent(DesignEvent(
        errors::ErrorCodesInverse::GetStringFromCode(event.ErrorCode, "Unknown"), Received(event.Reply),
        Categories{"Server", "Calls", "Server Failure", RouteName(route)}));
}

void WebCallJsonEngineEventsHandler::OnCallProxyError(const CallProxyErrorEvent& event) {
    const std::string route = Route(event.Call);
    if (assertionSystem_) {
        // No code is filtered here, unlike for server errors: the ignore list is not consulted for
        // proxy failures.
        assertionSystem_->IsEqual(
            0, event.ErrorCode,
            ReplaceFirst("Server call {0} failed due to proxy or ISP error.", "{0}", route),
            core::EErrorMode::OnFalse);
    }
    if (!analyticsProvider_) return;
    // The name is fixed, so the route category is what tells the affected calls apart.
    analyticsProvider_->SendEvent(
        DesignEvent("PROXY_ERROR", Received(event.Reply),
                    Categories{"Server", "Calls", "Proxy Error", RouteName(route)}));
}

}  // namespace data::server
