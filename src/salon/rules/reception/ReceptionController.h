#pragma once

#include <memory>

#include "core/messaging/IMessageBus.h"
#include "data/server/ServerTimeController.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/subscription/Subscription.h"
#include "salon/rules/clients/Secondary/IWaitingAreaService.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/reception/ReceptionPrioritySubController.h"
#include "salon/rules/reception/ZoneQueueSubController.h"
#include "salon/rules/zones/UpgradeableZoneController.h"
#include "salon/rules/zones/ZoneTimersSettings.h"
#include "salon/rules/zones/views/ReceptionZoneView.h"

namespace salon::rules {

// What a reception works with beside a salon zone's services; any may be missing.
struct ReceptionServices {
    std::shared_ptr<core::messaging::IMessageBus> messageBus;
    // Weak: the registry owns the receptions, and through their factory these services.
    std::weak_ptr<modules::zones::Primary::IZonesSystem> zonesSystem;
    std::shared_ptr<Secondary::IWaitingAreaService> waitingAreaService;
    std::shared_ptr<IEmployeesSystem> employeesSystem;
    ZoneTimersSettings timerSettings;
};

// A work area's reception: an upgradeable zone with the client queue, the client pay queue and the
// employee pay queue. Once per server second each queue lets its head out when a place exists for it,
// and, while the client queue is open, an idle employee is called to a free desk place.
class ReceptionController : public UpgradeableZoneController {
  public:
    ReceptionController(std::shared_ptr<VeskoZoneModel> model,
                        std::shared_ptr<modules::zones::Secondary::IZoneSettings> settings,
                        std::shared_ptr<const modules::zones::ZoneSubControllerFactories> factories,
                        std::shared_ptr<const VeskoZoneServices> services,
                        std::shared_ptr<const ReceptionServices> receptionServices);

    void Initialize() override;
    void Dispose() override;
    void ShowViewCurrentLevel() override;
    [[nodiscard]] std::shared_ptr<IZoneQueueConditionsController> CreateQueueCondition() override;

    // Null before Initialize and after Dispose.
    [[nodiscard]] ZoneQueueSubController* Queue() const { return queue_.get(); }
    [[nodiscard]] ZoneQueueSubController* ClientPayQueue() const { return clientPayQueue_.get(); }
    [[nodiscard]] ZoneQueueSubController* EmployeePayQueue() const { return employeePayQueue_.get(); }
    [[nodiscard]] ReceptionPrioritySubController* Priority() const { return priority_.get(); }
    [[nodiscard]] const platform::Ref<ReceptionZoneView>& ReceptionView() const { return receptionView_; }
    // The salon zone where this reception's clients wait; looked up at the first OpenQueue.
    [[nodiscard]] const std::shared_ptr<VeskoZoneController>& WaitingArea() const { return waitingArea_; }

    // Opens the client queue (finding the waiting area the first time) and plays the open effect.
    void OpenQueue();
    // Closes the client queue, telling everyone in it, and plays the closed effect.
    void CloseQueue();
    [[nodiscard]] bool IsOpen() const { return queue_ && queue_->IsOpen(); }
    // The reception's own test, whatever its level: its parent zone is built, or it has none.
    [[nodiscard]] bool IsBuilt() const { return IsParentBuilt(); }

    // One server second: desk call and client queue while open, then both pay queues.
    void OnSecondElapsed(const data::server::ServerTimeController::SecondElapsedEvent& event);

  protected:
    void BindViewInternal(const platform::Ref<modules::zones::Secondary::IZoneView>& view) override;

  private:
    std::shared_ptr<const ReceptionServices> receptionServices_;
    std::shared_ptr<ZoneQueueSubController> queue_;
    std::shared_ptr<ZoneQueueSubController> clientPayQueue_;
    std::shared_ptr<ZoneQueueSubController> employeePayQueue_;
    std::shared_ptr<ReceptionPrioritySubController> priority_;
    platform::Ref<ReceptionZoneView> receptionView_;
    std::shared_ptr<VeskoZoneController> waitingArea_;
    platform::Subscription secondElapsed_;
};

}  // namespace salon::rules
