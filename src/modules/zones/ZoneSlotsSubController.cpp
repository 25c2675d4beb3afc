#include "modules/zones/ZoneSlotsSubController.h"

#include <utility>

#include "modules/zones/SlotControllerDefaultFactory.h"
#include "modules/zones/ZoneController.h"

namespace modules::zones {

ZoneSlotsSubController::ZoneSlotsSubController(
    ZoneController& zone, std::shared_ptr<Secondary::ISlotControllerFactory> slotControllerFactory,
    std::shared_ptr<platform::Random> random)
    : ZoneSubController(zone),
      _slotControllerFactory(slotControllerFactory ? std::move(slotControllerFactory)
                                                   : std::make_shared<SlotControllerDefaultFactory>(nullptr)),
      _random(random ? std::move(random) : std::make_shared<platform::Random>()) {}

std::vector<std::shared_ptr<SlotController>> ZoneSlotsSubController::Slots() const {
    std::vector<std::shared_ptr<SlotController>> slots;
    slots.reserve(_slotsInScene.size());
    for (const auto& [index, slot] : _slotsInScene) slots.push_back(slot);
    return slots;
}

void ZoneSlotsSubController::BindView(platform::Ref<Secondary::IZoneView> zoneView) {
    _zoneView = std::move(zoneView);
    RefreshSlots();
}

void ZoneSlotsSubController::RefreshSlots() {
    const auto* zoneView = _zoneView.Get();
    const auto* views = zoneView ? zoneView->Slots() : nullptr;
    if (!views) return;
    const int count = static_cast<int>(views->size());
    for (int i = 0; i < count; ++i) {
        const auto& slotView = (*views)[static_cast<std::size_t>(i)];
        auto slot = FindSlot(i);
        const auto* live = slotView.Get();
        if (!slot) slot = Create(i, live ? live->Type() : 0);
        if (slot) slot->BindView(slotView);
    }
    for (auto it = _slotsInScene.lower_bound(count); it != _slotsInScene.end();) {
        if (it->second) it->second->UnbindView();
        it = _slotsInScene.erase(it);
    }
}

std::shared_ptr<SlotController> ZoneSlotsSubController::FindSlot(int slotIndex) const {
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= _slotsInScene.size()) return nullptr;
    const auto found = _slotsInScene.find(slotIndex);
    return found == _slotsInScene.end() ? nullptr : found->second;
}

std::shared_ptr<SlotController> ZoneSlotsSubController::FindSlot(const Secondary::ISlotView& view) const {
    for (const auto& [index, slot] : _slotsInScene) {
        if (slot && slot->View().Get() == &view) return slot;
    }
    return nullptr;
}

std::vector<std::shared_ptr<SlotController>> ZoneSlotsSubController::FindSlots(const Filter& filter) const {
    std::vector<std::shared_ptr<SlotController>> found;
    for (const auto& [index, slot] : _slotsInScene) {
        if (slot && (!filter || filter(*slot))) found.push_back(slot);
    }
    return found;
}

std::shared_ptr<SlotController> ZoneSlotsSubController::GetRandomSlot(const Filter& filter) const {
    const auto found = FindSlots(filter);
    if (found.empty()) return nullptr;
    return found[static_cast<std::size_t>(_random->Range(0, static_cast<int>(found.size())))];
}

bool ZoneSlotsSubController::HasSlot(const Filter& filter) const {
    for (const auto& [index, slot] : _slotsInScene) {
        if (slot && (!filter || filter(*slot))) return true;
    }
    return false;
}

std::shared_ptr<SlotController> ZoneSlotsSubController::Create(int index, int type) {
    auto slot = _slotControllerFactory->Create(zone, SlotModel(index, type));
    if (slot) _slotsInScene[index] = slot;
    return slot;
}

void ZoneSlotsSubController::Remove(int index) {
    const auto found = _slotsInScene.find(index);
    if (found == _slotsInScene.end()) return;
    if (found->second) found->second->UnbindView();
    _slotsInScene.erase(found);
}

}  // namespace modules::zones
