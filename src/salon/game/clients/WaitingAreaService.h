#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "salon/rules/clients/Secondary/IWaitingAreaService.h"

namespace modules::zones {
class SlotController;
}

namespace salon::game::time {
class IReceptionQueue;
class ReceptionService;
}  // namespace salon::game::time

namespace salon::game::clients {

// One first-come queue of waiting clients over every work area. Each tick ages every client, sends away
// those out of patience, and gives the longest-waiting one (unless it just timed out) the first free,
// ready attending place of the receptions, tried in work-area order: at most one placement per tick.
class WaitingAreaService final : public rules::Secondary::IWaitingAreaService {
  public:
    using Element = std::shared_ptr<rules::IWaitingAreaQueueElement>;
    // A reception's free client attending place whose dependencies are ready, or none.
    using FreeAttendingSlotOf = std::function<std::shared_ptr<modules::zones::SlotController>(
        const std::shared_ptr<time::IReceptionQueue>& reception)>;

    // Without a finder the salon's reception controller is searched (its zone, then its child zones).
    explicit WaitingAreaService(std::shared_ptr<time::ReceptionService> receptionService,
                                FreeAttendingSlotOf freeAttendingSlotOf = {});

    [[nodiscard]] bool IsThereAnyElementWaiting() const override { return !elementsInQueue_.empty(); }
    void Initialize() override;
    void Dispose() override;
    void AddElementToQueue(const Element& element) override;
    void Tick(float deltaTime) override;
    void RemoveAllElementsFromQueue() override { elementsInQueue_.clear(); }

    [[nodiscard]] const std::vector<Element>& ElementsInQueue() const { return elementsInQueue_; }

    [[nodiscard]] static std::shared_ptr<modules::zones::SlotController> FindFreeAttendingSlot(
        const std::shared_ptr<time::IReceptionQueue>& reception);

  private:
    void NoteForRemoval(const Element& element);
    [[nodiscard]] bool IsNotedForRemoval(const Element& element) const;
    [[nodiscard]] std::shared_ptr<modules::zones::SlotController> FindPlace() const;

    std::shared_ptr<time::ReceptionService> receptionService_;
    FreeAttendingSlotOf freeAttendingSlotOf_;
    std::vector<Element> elementsInQueue_;
    std::vector<Element> elementsToRemove_;
};

}  // namespace salon::game::clients
