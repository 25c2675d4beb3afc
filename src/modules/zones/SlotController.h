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

    [[nodiscard]] std::shared_ptr<ZoneController> OwnerZone() const { return _ownerZone.lock(); }
    [[nodiscard]] const SlotModel& Model() const { return _model; }
    [[nodiscard]] int Id() const { return _model.id; }
    [[nodiscard]] bool IsFree() const { return _model.IsFree(); }
    [[nodiscard]] int PersonId() const { return _model.personId; }
    [[nodiscard]] bool IsPersonInSlot() const { return _model.isPersonInSlot; }
    // The bound view's type; 0 without a view (whatever the model's type).
    [[nodiscard]] int Type() const {
        const auto* view = _view.Get();
        return view ? view->Type() : 0;
    }
    [[nodiscard]] std::string ZoneType() const;
    [[nodiscard]] bool CanStartUsing() const { return _model.isPersonInSlot && HasDependenciesReady(); }
    // Ready when every slot along the dependency chain has its person standing in it.
    [[nodiscard]] bool HasDependenciesReady() const;

    // Associates the person (overwriting any other) and tells the listener; the in-slot flag stays.
    void Associate(int personId);
    // Clears the person and the in-slot flag, then tells the listener.
    void Free();
    void OnPersonReachesSlot() { _model.isPersonInSlot = true; }
    void OnPersonLeavesSlot() { _model.isPersonInSlot = false; }

    [[nodiscard]] const platform::Ref<Secondary::ISlotView>& View() const { return _view; }
    void BindView(platform::Ref<Secondary::ISlotView> view) { _view = std::move(view); }
    void UnbindView() { _view.Reset(); }

  private:
    std::weak_ptr<ZoneController> _ownerZone;
    SlotModel _model;
    platform::Ref<Secondary::ISlotView> _view;
    std::shared_ptr<Secondary::ISlotEventsListener> _listener;
};

}  // namespace modules::zones
