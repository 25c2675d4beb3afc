#pragma once

#include <memory>

#include "salon/game/time/IReceptionQueue.h"

namespace salon::rules {
class ReceptionController;
}

namespace salon::game::time {

// The salon's reception controller as the reception service drives it. The work area is the zone
// record's "work_area"; a name that is not a work area reads as None.
class ReceptionControllerQueue final : public IReceptionQueue {
  public:
    explicit ReceptionControllerQueue(std::shared_ptr<rules::ReceptionController> reception)
        : reception_(std::move(reception)) {}

    [[nodiscard]] rules::eWorkAreaType WorkAreaType() const override;
    [[nodiscard]] bool IsBuilt() const override;
    void OpenQueue() override;
    void CloseQueue() override;

    // None once the zones registry has let the reception go.
    [[nodiscard]] std::shared_ptr<rules::ReceptionController> Controller() const { return reception_.lock(); }

  private:
    // Weak: the zones registry owns the reception, whose services reach back to the reception service.
    std::weak_ptr<rules::ReceptionController> reception_;
};

}  // namespace salon::game::time
