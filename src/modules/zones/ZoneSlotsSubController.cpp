/*
 * Keeps a zone's slot controllers in step with the slot views its zone view lists. BindView stores
 * the view and runs RefreshSlots, which finds or creates a controller per index, binds it and
 * drops the surplus. The lookups then read the same index-ordered map, so their results come in
 * index order.
 */
#include "modules/zones/ZoneSlotsSubController.h"

#include <utility>

#include "modules/zones/SlotControllerDefaultFactory.h"
#include "modules/zones/ZoneController.h"

namespace modules::zones {

// Both pointers get a fallback when null, so the other methods use the factory and the generator
// without checking them.
ZoneSlotsSubController::ZoneSlotsSubController(
    ZoneController& zone, std::shared_ptr<Secondary::ISlotControllerFactory> slotControllerFactory,
    std::shared_ptr<platform::Random> random)
    : ZoneSubController(zone),
      slotControllerFactory_(slotControllerFactory ? std::move(slotControllerFactory)
                                                   : std::make_shared<SlotControllerDefaultFactory>(nullptr)),
      random_(random ? std::move(random) : std::make_shared<platform::Random>()) {}

std::vector<std::shared_ptr<SlotController>> ZoneSlotsSubController::Slots() const {
    std::vector<std::shared_ptr<SlotController>> slots;
    slots.reserve(slotsInScene_.size());
    for (const auto& [index, slot] : slotsInScene_) slots.push_back(slot);
    return slots;
}

void ZoneSlotsSubController::BindView(platform::Ref<Secondary::IZoneView> zoneView) {
    zoneView_ = std::move(zoneView);
    RefreshSlots();
}

void ZoneSlotsSubController::RefreshSlots() {
    const auto* zoneView = zoneView_.Get();
    const auto* views = zoneView ? zoneView->Slots() : nullptr;
    // A missing list differs from an empty one: without a list the slots stay as they are, while
    // an empty list gives count 0 and drops the slots from index 0 up.
    if (!views) return;
    const int count = static_cast<int>(views->size());
    for (int i = 0; i < count; ++i) {
        const auto& slotView = (*views)[static_cast<std::size_t>(i)];
        auto slot = FindSlot(i);
        const auto* live = slotView.Get();
        // The view's type is read only when the index has no slot yet; a view that is no longer
        // live gives type 0.
        if (!slot) slot = Create(i, live ? live->Type() : 0);
        if (slot) slot->BindView(slotView);
    }
    // With 3 views and slots 0 to 4 this starts at index 3 and drops 3 and 4. Continuing from the
    // iterator that erase returns keeps the loop valid.
    for (auto it = slotsInScene_.lower_bound(count); it != slotsInScene_.end();) {
        if (it->second) it->second->UnbindView();
        it = slotsInScene_.erase(it);
    }
}

std::shared_ptr<SlotController> ZoneSlotsSubController::FindSlot(int slotIndex) const {
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= slotsInScene_.size()) return nullptr;
    const auto found = slotsInScene_.find(slotIndex);
    return found == slotsInScene_.end() ? nullptr : found->second;
}

std::shared_ptr<SlotController> ZoneSlotsSubController::FindSlot(const Secondary::ISlotView& view) const {
    for (const auto& [index, slot] : slotsInScene_) {
        // Slots are matched by the address of the live view, not by index or type.
        if (slot && slot->View().Get() == &view) return slot;
    }
    return nullptr;
}

std::vector<std::shared_ptr<SlotController>> ZoneSlotsSubController::FindSlots(const Filter& filter) const {
    std::vector<std::shared_ptr<SlotController>> found;
    for (const auto& [index, slot] : slotsInScene_) {
        if (slot && (!filter || filter(*slot))) found.push_back(slot);
    }
    return found;
}

std::shared_ptr<SlotController> ZoneSlotsSubController::GetRandomSlot(const Filter& filter) const {
    const auto found = FindSlots(filter);
    if (found.empty()) return nullptr;
    // This counts on Range leaving out its upper bound: 3 matches ask for Range(0, 3) and may
    // index only 0 to 2.
    return found[static_cast<std::size_t>(random_->Range(0, static_cast<int>(found.size())))];
}

bool ZoneSlotsSubController::HasSlot(const Filter& filter) const {
    for (const auto& [index, slot] : slotsInScene_) {
        if (slot && (!filter || filter(*slot))) return true;
    }
    return false;
}

std::shared_ptr<SlotController> ZoneSlotsSubController::Create(int index, int type) {
    auto slot = slotControllerFactory_->Create(zone, SlotModel(index, type));
    // A null result from the factory is not stored, so Count takes in no failed slot. An entry
    // already at that index is replaced.
    if (slot) slotsInScene_[index] = slot;
    return slot;
}

void ZoneSlotsSubController::Remove(int index) {
    const auto found = slotsInScene_.find(index);
    if (found == slotsInScene_.end()) return;
    if (found->second) found->second->UnbindView();
    slotsInScene_.erase(found);
}

}  // namespace modules::zones
