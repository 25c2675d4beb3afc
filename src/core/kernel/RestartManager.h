#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/kernel/TaskManager.h"
#include "platform/engine/InjectedService.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/values/DateTime.h"

namespace core::collections {
class ITimeProvider;
}
namespace core::messaging {
class IMessageBusGlobalSubscriber;
struct SyncErrorEvent;
}  // namespace core::messaging

namespace core::kernel {

class ITutorialState;
class KernelSettings;

// Decides when the application starts over and when the player has been idle too long. Lives in the
// application container on the kernel's object and owns two task graphs (scene data):
// - the restart graph, started on a sync error, on a return from the background after at least
//   maxMinimizedDuration seconds of server time, or when game code calls Restart;
// - the inactivity graph, started once maxInactivityDuration seconds of game (scaled) time have passed
//   without a press or release of the primary pointer, while the check is on and no tutorial runs.
// The inactivity check starts off; a start-up task switches it on.
class RestartManager : public platform::Cloneable<RestartManager> {
  public:
    // Scene data.
    platform::Ref<TaskManager> restartTasks;
    platform::Ref<TaskManager> inactivityTasks;

    // Resolves the bus (and subscribes to SyncErrorEvent on the global bus), the kernel settings, the
    // server clock (as core::collections::ITimeProvider) and the account record (as ITutorialState).
    void Inject(platform::DiContainer& container) override;
    // Collaborators given directly (tests, objects made outside a scene).
    void SetMessageBus(std::shared_ptr<messaging::IMessageBusGlobalSubscriber> bus);
    void SetKernelSettings(std::shared_ptr<const KernelSettings> settings) {
        kernelSettings_ = std::move(settings);
    }
    void SetServerTime(std::shared_ptr<const collections::ITimeProvider> serverTime) {
        serverTime_ = std::move(serverTime);
    }
    void SetUser(std::shared_ptr<const ITutorialState> user) { user_ = std::move(user); }

    // Turns the minimise check on and the inactivity check off (the idle clock is left as it is), then
    // starts the restart graph; a graph already running is reset and run again.
    void Restart();
    virtual void OnSyncError(const messaging::SyncErrorEvent& busEvent);

    [[nodiscard]] bool isInactivityCheckDisabled() const { return isInactivityCheckDisabled_; }
    // Switching the check on starts the idle clock afresh.
    void SetInactivityCheckDisabled(bool disabled);
    [[nodiscard]] bool isMinimizedCheckDisabled() const { return isMinimizedCheckDisabled_; }
    void SetMinimizedCheckDisabled(bool disabled) { isMinimizedCheckDisabled_ = disabled; }
    [[nodiscard]] float lastTouchTime() const { return lastTouchTime_; }
    [[nodiscard]] platform::DateTime pauseTime() const { return pauseTime_; }

    static constexpr std::string_view kTypeName = "RestartManager";
    template <class V>
    void Describe(V& v) {
        v("restartTasks", restartTasks);
        v("inactivityTasks", inactivityTasks);
    }

  protected:
    // The inactivity check, once per frame.
    void Update() override;
    // The minimise check, on each move to or from the background.
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    void CheckMinimized(bool movingAway);
    void Unsubscribe();
    [[nodiscard]] float GameTimeNow() const;

    std::shared_ptr<messaging::IMessageBusGlobalSubscriber> messageBus_;
    platform::SubscriptionSlot syncErrorSubscription_;
    std::shared_ptr<const KernelSettings> kernelSettings_;
    std::shared_ptr<const collections::ITimeProvider> serverTime_;
    std::shared_ptr<const ITutorialState> user_;
    bool isMinimizedCheckDisabled_ = false;
    bool isInactivityCheckDisabled_ = true;
    platform::DateTime pauseTime_;
    float lastTouchTime_ = 0.0f;
    platform::InjectedService<platform::Input> input_;
};

}  // namespace core::kernel
