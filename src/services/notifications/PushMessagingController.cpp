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
    _pushSdk = container.Resolve<IPushMessagingSdk>();
    _deviceIdentity = container.TryResolve<platform::IDeviceIdentity>();
    _tokenUploader.Inject(container);
}

void PushMessagingController::Initialize(std::function<void()> next, std::function<void()> unavailable) {
    if (auto* world = GetWorld(); world && gameObject()) world->DontDestroyOnLoad(*gameObject());
    if (_pushSdk) {
        const platform::Ref<PushMessagingController> self(
            std::static_pointer_cast<PushMessagingController>(shared_from_this()));
        _pushSdk->CheckAndFixDependencies(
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
    if (messageBus_ && !_subscribed) {
        const std::weak_ptr<PushMessagingController> self =
            std::static_pointer_cast<PushMessagingController>(shared_from_this());
        _loginOkSubscription = messageBus_->Subscribe<LoginOkEvent>(
            MessageHandler<LoginOkEvent>(self, &PushMessagingController::InitializePushManager));
        _requestTokenSubscription = messageBus_->Subscribe<EventRequestToken>(
            MessageHandler<EventRequestToken>(self, &PushMessagingController::InitializePushManager));
        _subscribed = true;
    }
}

void PushMessagingController::Dispose() {
    if (!messageBus_ || !_subscribed) return;
    _subscribed = false;
    _loginOkSubscription.Unsubscribe();
    _requestTokenSubscription.Unsubscribe();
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
    _app = _pushSdk->DefaultApp();
    _pushSdk->SetAnalyticsCollectionEnabled(true);
    _pushSdk->SetUserProperty(IPushMessagingSdk::kUserPropertySignUpMethod, kSignUpMethod);
    _pushSdk->SetUserId(_deviceIdentity ? _deviceIdentity->DeviceUniqueIdentifier() : std::string());
    _pushSdk->LogEvent(IPushMessagingSdk::kEventLogin);
    if (next) next();
}

void PushMessagingController::InitializePushManager(const core::messaging::IMessageBusEvent&) {
    if (_pushHook.IsActive()) return;
    _pushHook = HookPushHandlers(
        _pushSdk, [this](const std::string& token) { OnTokenReceived(token); },
        [this](const platform::outside::PushMessage& message) { OnMessageReceived(message); },
        std::string(kLogTag) + "Push messaging initialization failed: ");
    if (_pushHook.IsActive())
        platform::Log::Info(std::string(kLogTag) + "Push messaging initialization complete.");
}

void PushMessagingController::OnTokenReceived(const std::string& token) {
    _tokenUploader.OnTokenReceived(token, *this);
}

void PushMessagingController::OnMessageReceived(const platform::outside::PushMessage& message) {
    platform::Log::Info(std::string(kLogTag) + "Received a new message from: " + message.from);
}

void PushMessagingController::OnDestroy() {
    _pushHook.Unsubscribe();
    // The bus holds this component by address; a clean-up task that never ran must not leave it there.
    Dispose();
}

}  // namespace services::notifications
