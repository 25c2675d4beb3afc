#pragma once

#include <memory>
#include <string>

#include "modules/zones/Secondary/ISlotEventsListener.h"
#include "modules/zones/Secondary/ISlotView.h"
#include "modules/zones/SlotModel.h"

namespace modules::zones {

class ZoneController;

// One slot of a zone. Slots may be held beyond their zone: the owner zone is weakly referenced, and a
// slot whose zone is gone reads as having no zone type and no ready dependency.
class SlotController {
  public:
    static constexpr int NO_SLOT_ID = -1;

    SlotController(std::weak_ptr<ZoneController> ownerZone, SlotModel model,
                   std::shared_ptr<Secondary::ISlotEventsListener> listener);
    virtual ~SlotController() = default;

    [[nodiscard]] std::shared_ptr<ZoneController> OwnerZone() const { return ownerZone_.lock(); }
    [[nodiscard]] const SlotModel& Model() const { return model_; }
    [[nodiscard]] int Id() const { return model_.id; }
    [[nodiscard]] bool IsFree() const { return model_.IsFree(); }
    [[nodiscard]] int PersonId() const { return model_.personId; }
    [[nodiscard]] bool IsPersonInSlot() const { return model_.isPersonInSlot; }
    // The bound view's type; 0 without a view (whatever the model's type).
    [[nodiscard]] int Type() const {
        const auto* view = view_.Get();
        return view ? view->Type() : 0;
    }
    [[nodiscard]] std::string ZoneType() const;
    [[nodiscard]] bool CanStartUsing() const { return model_.isPersonInSlot && HasDependenciesReady(); }
    // Ready when every slot along the dependency chain has its person standing in it.
    [[nodiscard]] bool HasDependenciesReady() const;

    // Associates the person (overwriting any other) and tells the listener; the in-slot flag stays.
    void Associate(int personId);
    // Clears the person and the in-slot flag, then tells the listener.
    void Free();
    void OnPersonReachesSlot() { model_.isPersonInSlot = true; }
    void OnPersonLeavesSlot() { model_.isPersonInSlot = false; }

    [[nodiscard]] const platform::Ref<Secondary::ISlotView>& View() const { return view_; }
    void BindView(platform::Ref<Secondary::ISlotView> view) { view_ = std::move(view); }
    void UnbindView() { view_.Reset(); }

  private:
    std::weak_ptr<ZoneController> ownerZone_;
    SlotModel model_;
    platform::Ref<Secondary::ISlotView> view_;
    std::shared_ptr<Secondary::ISlotEventsListener> listener_;
};

}  // namespace modules::zones
