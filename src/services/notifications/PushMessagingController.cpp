/*
 * Runs push messaging in two independent strands. Initialize starts the dependency check, whose
 * answer configures analytics and reports to the caller through one of two callbacks. It also
 * subscribes to two bus events, and the first of these to arrive hooks the SDK handlers, whether
 * or not the check has answered. Tokens then go to the uploader, while messages are only logged.
 * Inject has to come before Initialize, which works with the SDK and bus resolved there.
 */
#include "services/notifications/PushMessagingController.h"

#include <utility>

#include "core/messaging/EventRequestToken.h"
#include "core/messaging/IMessageBusGlobalSubscriber.h"
#include "core/messaging/LoginOkEvent.h"
#include "platform/device/IDeviceIdentity.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/Ref.h"
#include "platform/objects/World.h"

namespace services::notifications {

using core::messaging::EventRequestToken;
using core::messaging::LoginOkEvent;
using core::messaging::MessageHandler;
using platform::outside::IPushMessagingSdk;
using platform::outside::PushDependencyStatus;

void PushMessagingController::Inject(platform::DiContainer& container) {
    messageBus_ = container.Resolve<core::messaging::IMessageBusGlobalSubscriber>();
    pushSdk_ = container.Resolve<IPushMessagingSdk>();
    // Optional, unlike the bus and the SDK: without it the analytics user id is set to an empty
    // text.
    deviceIdentity_ = container.TryResolve<platform::IDeviceIdentity>();
    tokenUploader_.Inject(container);
}

void PushMessagingController::Initialize(std::function<void()> next, std::function<void()> unavailable) {
    if (auto* world = GetWorld(); world && gameObject()) world->DontDestroyOnLoad(*gameObject());
    if (pushSdk_) {
        // The answer may come after the component is gone, so the callback holds a Ref and asks it
        // again; if it yields no controller, neither `next` nor `unavailable` runs.
        const platform::Ref<PushMessagingController> self(
            std::static_pointer_cast<PushMessagingController>(shared_from_this()));
        pushSdk_->CheckAndFixDependencies(
            [self, next = std::move(next),
             unavailable = std::move(unavailable)](PushDependencyStatus status) {
                if (const auto controller = self.Get())
                    controller->OnDependenciesChecked(status, next, unavailable);
            });
    } else {
        platform::Log::Error(std::string(kLogTag) + "No push messaging SDK to initialise");
        if (unavailable) unavailable();
    }
    // At once, not after the check: a login during the check must still hook the handlers.
    if (messageBus_ && !subscribed_) {
        const std::weak_ptr<PushMessagingController> self =
            std::static_pointer_cast<PushMessagingController>(shared_from_this());
        loginOkSubscription_ = messageBus_->Subscribe<LoginOkEvent>(
            MessageHandler<LoginOkEvent>(self, &PushMessagingController::InitializePushManager));
        // Both events lead to the same handler, so their order does not matter: the later one
        // finds the hook active and returns.
        requestTokenSubscription_ = messageBus_->Subscribe<EventRequestToken>(
            MessageHandler<EventRequestToken>(self, &PushMessagingController::InitializePushManager));
        subscribed_ = true;
    }
}

void PushMessagingController::Dispose() {
    // The flag makes a repeated call do nothing, and clearing it lets a later Initialize subscribe
    // again.
    if (!messageBus_ || !subscribed_) return;
    subscribed_ = false;
    loginOkSubscription_.Unsubscribe();
    requestTokenSubscription_.Unsubscribe();
}

void PushMessagingController::OnDependenciesChecked(PushDependencyStatus status,
                                                    const std::function<void()>& next,
                                                    const std::function<void()>& unavailable) {
    if (status != PushDependencyStatus::Available) {
        platform::Log::Error(std::string(kLogTag) + "Could not resolve all push messaging dependencies: " +
                             platform::outside::ToString(status));
        if (unavailable) unavailable();
        return;
    }
    app_ = pushSdk_->DefaultApp();
    pushSdk_->SetAnalyticsCollectionEnabled(true);
    pushSdk_->SetUserProperty(IPushMessagingSdk::kUserPropertySignUpMethod, kSignUpMethod);
    pushSdk_->SetUserId(deviceIdentity_ ? deviceIdentity_->DeviceUniqueIdentifier() : std::string());
    pushSdk_->LogEvent(IPushMessagingSdk::kEventLogin);
    // Comes last, so whatever waits on `next` starts with the analytics settings already made.
    if (next) next();
}

void PushMessagingController::InitializePushManager(const core::messaging::IMessageBusEvent&) {
    // The hook itself is the state: after a failed attempt it is still empty, so the next
    // LoginOkEvent or EventRequestToken tries again.
    if (pushHook_.IsActive()) return;
    // The handlers capture a plain `this`, which is valid only because OnDestroy ends the hook.
    pushHook_ = HookPushHandlers(
        pushSdk_, [this](const std::string& token) { OnTokenReceived(token); },
        [this](const platform::outside::PushMessage& message) { OnMessageReceived(message); },
        std::string(kLogTag) + "Push messaging initialization failed: ");
    if (pushHook_.IsActive())
        platform::Log::Info(std::string(kLogTag) + "Push messaging initialization complete.");
}

void PushMessagingController::OnTokenReceived(const std::string& token) {
    // The controller passes itself as the host on which the upload routine runs.
    tokenUploader_.OnTokenReceived(token, *this);
}

void PushMessagingController::OnMessageReceived(const platform::outside::PushMessage& message) {
    platform::Log::Info(std::string(kLogTag) + "Received a new message from: " + message.from);
}

void PushMessagingController::OnDestroy() {
    pushHook_.Unsubscribe();
    // The bus holds this component by address; a clean-up task that never ran must not leave it there.
    Dispose();
}

}  // namespace services::notifications
