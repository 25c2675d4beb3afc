#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "modules/zones/Secondary/ISlotControllerFactory.h"
#include "modules/zones/Secondary/IZoneView.h"
#include "modules/zones/SlotController.h"
#include "modules/zones/ZoneSubController.h"
#include "platform/values/Random.h"

namespace modules::zones {

// A zone's slots, rebuilt from its view's slot list: one slot per slot view, by index.
class ZoneSlotsSubController : public ZoneSubController {
  public:
    using Filter = std::function<bool(const SlotController&)>;

    ZoneSlotsSubController(ZoneController& zone,
                           std::shared_ptr<Secondary::ISlotControllerFactory> slotControllerFactory,
                           std::shared_ptr<platform::Random> random);

    virtual void Initialize() {}
    virtual void Dispose() {}

    // Every slot, by index.
    [[nodiscard]] std::vector<std::shared_ptr<SlotController>> Slots() const;
    [[nodiscard]] std::size_t Count() const { return slotsInScene_.size(); }
    [[nodiscard]] const platform::Ref<Secondary::IZoneView>& ZoneView() const { return zoneView_; }

    // Stores the view, then refreshes.
    void BindView(platform::Ref<Secondary::IZoneView> zoneView);
    void UnbindView() { zoneView_.Reset(); }
    // Makes or keeps a slot for each of the view's slot views, rebinds them by index and drops the slots
    // past the view's list. Nothing happens without a view or slot list.
    virtual void RefreshSlots();

    // Null for an index below 0 or not below the slot count.
    [[nodiscard]] std::shared_ptr<SlotController> FindSlot(int slotIndex) const;
    // The first slot bound to that view.
    [[nodiscard]] std::shared_ptr<SlotController> FindSlot(const Secondary::ISlotView& view) const;
    // Slots the filter accepts, by index.
    [[nodiscard]] std::vector<std::shared_ptr<SlotController>> FindSlots(const Filter& filter) const;
    // Uniformly one of FindSlots(filter); null when none.
    [[nodiscard]] std::shared_ptr<SlotController> GetRandomSlot(const Filter& filter) const;
    [[nodiscard]] bool HasSlot(const Filter& filter) const;

    std::shared_ptr<SlotController> Create(int index, int type);
    void Remove(int index);

  protected:
    std::map<int, std::shared_ptr<SlotController>> slotsInScene_;
    platform::Ref<Secondary::IZoneView> zoneView_;
    std::shared_ptr<Secondary::ISlotControllerFactory> slotControllerFactory_;
    std::shared_ptr<platform::Random> random_;
};

}  // namespace modules::zones
