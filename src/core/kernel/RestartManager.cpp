/*
 * Starts one of two task graphs in answer to a sync error, a long stay in the background, or a
 * lack of touches. Inject gathers the collaborators, and the bus then leads sync errors to Restart
 * through OnSyncError. Update measures idle time on the game clock, while CheckMinimized measures
 * absence on the server clock. Both paths share lastTouchTime_ and the two disable flags, which
 * Restart sets before it starts its graph.
 */
#include "core/kernel/RestartManager.h"

#include "core/collections/ITimeProvider.h"
#include "core/kernel/ITutorialState.h"
#include "core/kernel/KernelSettings.h"
#include "core/kernel/TaskManager.h"
#include "core/messaging/IMessageBusGlobalSubscriber.h"
#include "core/messaging/SyncErrorEvent.h"
#include "platform/di/DiContainer.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/objects/World.h"
#include "platform/time/Clock.h"

namespace core::kernel {

void RestartManager::Inject(platform::DiContainer& container) {
    // Each service is optional: one that does not resolve leaves a collaborator given earlier
    // through a setter in place.
    if (auto bus = container.TryResolve<messaging::IMessageBusGlobalSubscriber>())
        SetMessageBus(std::move(bus));
    if (auto settings = container.TryResolve<KernelSettings>()) kernelSettings_ = std::move(settings);
    if (auto serverTime = container.TryResolve<collections::ITimeProvider>())
        serverTime_ = std::move(serverTime);
    if (auto user = container.TryResolve<ITutorialState>()) user_ = std::move(user);
    input_.Inject(container);
}

void RestartManager::SetMessageBus(std::shared_ptr<messaging::IMessageBusGlobalSubscriber> bus) {
    // Unsubscribing first keeps one subscription when injected twice; a copy is not subscribed yet.
    Unsubscribe();
    messageBus_ = std::move(bus);
    if (!messageBus_) return;
    // Held weakly: the bus drops the handler by itself should this component go without OnDestroy.
    const auto self = std::dynamic_pointer_cast<RestartManager>(weak_from_this().lock());
    // Without an owning shared pointer there is nothing to hold weakly, so the bus is kept but no
    // handler is registered.
    if (!self) {
        platform::Log::Error("#Kernel# RestartManager is not held by an object; it cannot hear sync errors");
        return;
    }
    syncErrorSubscription_ = messageBus_->SubscribeToGlobalBus<messaging::SyncErrorEvent>(
        messaging::MessageHandler<messaging::SyncErrorEvent>(std::weak_ptr<RestartManager>(self),
                                                             &RestartManager::OnSyncError));
}

void RestartManager::Unsubscribe() { syncErrorSubscription_.Unsubscribe(); }

void RestartManager::OnDestroy() {
    Unsubscribe();
    messageBus_.reset();
}

void RestartManager::Restart() {
    isMinimizedCheckDisabled_ = false;
    // Keeps Update from starting the inactivity graph on top of the restart; it stays off until
    // SetInactivityCheckDisabled(false) is called.
    isInactivityCheckDisabled_ = true;
    if (const auto manager = restartTasks.Get()) {
        manager->StartTasks();
    } else {
        platform::Log::Error("#Kernel# RestartManager has no restart task graph; nothing restarts");
    }
}

void RestartManager::OnSyncError(const messaging::SyncErrorEvent&) {
    platform::Log::Error("Sync Error event received");
    Restart();
}

void RestartManager::SetInactivityCheckDisabled(bool disabled) {
    isInactivityCheckDisabled_ = disabled;
    if (!disabled) lastTouchTime_ = GameTimeNow();
}

float RestartManager::GameTimeNow() const {
    const auto* world = GetWorld();
    return world ? world->clock().time() : 0.0f;
}

void RestartManager::Update() {
    if (!user_ || !kernelSettings_ || isInactivityCheckDisabled_) return;
    const auto* found = input_.Get(*this);
    if (!found) return;
    const auto& input = *found;
    const float now = GameTimeNow();
    if (input.GetMouseButtonDown(0) || input.GetMouseButtonUp(0)) {
        lastTouchTime_ = now;
        return;
    }
    // Holding does not reset the idle clock, and a tutorial lets the idle time gather without firing.
    if (input.GetMouseButton(0) || user_->IsTutorialRunning()) return;
    // With a limit of 300 and a last touch at 100, a frame at 399 returns here and one at 400 goes
    // on.
    if (now - lastTouchTime_ < kernelSettings_->maxInactivityDuration) return;
    // Switched off before the graph starts, so it fires once and not again on each following
    // frame.
    isInactivityCheckDisabled_ = true;
    if (const auto manager = inactivityTasks.Get()) {
        manager->StartTasks();
    } else {
        platform::Log::Error("#Kernel# RestartManager has no inactivity task graph");
    }
}

void RestartManager::OnApplicationPause(bool paused) { CheckMinimized(paused); }

void RestartManager::CheckMinimized(bool movingAway) {
    if (!serverTime_) return;
    const auto now = platform::DateTime::FromUnixSeconds(serverTime_->Time());
    if (movingAway) {
        pauseTime_ = now;
        return;
    }
    // A default pauseTime_ means no move away has been recorded, so there is no absence to
    // measure.
    if (!isMinimizedCheckDisabled_ && pauseTime_ != platform::DateTime()) {
        // Without kernel settings the default limit applies here, whereas Update does nothing
        // without them.
        static const KernelSettings defaults;
        const auto& settings = kernelSettings_ ? *kernelSettings_ : defaults;
        const double away = (now - pauseTime_).TotalSeconds();
        // Leaving at server second 1000 with a limit of 600 restarts on a return at 1600, but not
        // at 1599.
        if (away >= static_cast<double>(settings.maxMinimizedDuration)) {
            Restart();
            return;
        }
    }
    // The time spent away never counts as inactivity.
    lastTouchTime_ = GameTimeNow();
}

}  // namespace core::kernel
