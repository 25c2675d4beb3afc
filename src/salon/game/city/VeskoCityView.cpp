/*
 * Connects the city's scene objects to the game: it hands the camera its limits, picks points
 * where people appear and leave, and switches the masks over closed areas. Inject has to run
 * before Initialize and SetupCameraBounds, since they use the container and camera it stores.
 * Spawn and despawn lookups share one path, from the setup for a person type and work area to a
 * random point in its list. Mask switching asks the zones system which zones are built.
 */
#include "salon/game/city/VeskoCityView.h"

#include <random>
#include <utility>

#include "modules/camera/Primary/ICameraService.h"
#include "modules/managers/Secondary/IManagersView.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "salon/rules/zones/VeskoZoneController.h"

namespace salon::game::city {

// Copies just the configured scene fields. The container, zones, camera, random generator and door
// sensors are left out, so a clone needs its own Inject and Initialize. A newly added configured
// field must be listed here too, or clones lose it.
VeskoCityView::VeskoCityView(const VeskoCityView& other)
    : Cloneable(other),
      zoomPoint(other.zoomPoint),
      zoomAmount(other.zoomAmount),
      spawnSetups(other.spawnSetups),
      timeScheduledElements(other.timeScheduledElements),
      managersView(other.managersView),
      shopClosedMask(other.shopClosedMask),
      quarterClosedMask(other.quarterClosedMask),
      tavernClosedMask(other.tavernClosedMask) {}

void VeskoCityView::Inject(platform::DiContainer& container) {
    container_ = container.handle();
    zones_ = container.TryResolve<modules::zones::Primary::IZonesSystem>();
    camera_ = container.TryResolve<modules::camera::Primary::ICameraService>();
    // Replaces the generator only when the container has one; otherwise PickPoint makes a private
    // one on first use.
    if (auto shared = container.TryResolve<platform::Random>()) random_ = std::move(shared);
}

std::vector<platform::Ref<modules::time::Secondary::ITimeScheduled>> VeskoCityView::TimeScheduledElements()
    const {
    std::vector<platform::Ref<modules::time::Secondary::ITimeScheduled>> elements;
    elements.reserve(timeScheduledElements.size());
    for (const auto& element : timeScheduledElements) elements.emplace_back(element);
    return elements;
}

void VeskoCityView::Initialize() {
    // Cleared first so that a repeated call, or one without a world, does not keep sensors from an
    // earlier run.
    doorSensors_.clear();
    if (const auto* world = GetWorld()) doorSensors_ = world->FindObjectsOfType<rules::DoorSensor>();
    if (const auto container = container_.Get())
        for (const auto& sensor : doorSensors_) container->Inject(sensor);
}

void VeskoCityView::SetupCameraBounds() {
    const auto camera = camera_.lock();
    auto lower = gameObject()->FindChild(kCameraBoundsMinName);
    auto upper = gameObject()->FindChild(kCameraBoundsMaxName);
    // Both markers are needed: with just one of them no limits are set and the warning is logged.
    if (camera && lower && upper) {
        camera->SetLimits(std::move(lower), std::move(upper));
    } else if (camera) {
        platform::Log::Warning("#City# The city has no camera bounds markers; the view is not limited");
    }
    // Centring does not depend on the markers. It comes after the limits, so these are already in
    // place when the move starts.
    const auto* point = zoomPoint.Get();
    if (camera && point) camera->CenterOnPoint(point->transform().position(), zoomAmount, kCameraMoveSeconds);
}

// The first match wins. An area entry that lacks the person type does not end the search, so one
// work area may be spread over several entries. The result points into spawnSetups and is valid
// only while that list is unchanged.
const PeopleSpawnSetup* VeskoCityView::FindSetup(rules::eVeskoPeopleType peopleType,
                                                 rules::eWorkAreaType workArea) const {
    for (const auto& area : spawnSetups) {
        if (area.workArea != workArea) continue;
        for (const auto& entry : area.spawns)
            if (entry.type == peopleType) return &entry;
    }
    return nullptr;
}

platform::Ref<platform::GameObject> VeskoCityView::PickPoint(
    const std::vector<platform::Ref<platform::GameObject>>& points) {
    // An empty list yields an empty reference, the same answer callers get for a missing setup,
    // and keeps the draw from running on an empty range.
    if (points.empty()) return {};
    if (!random_) random_ = std::make_shared<platform::Random>(std::random_device{}());
    return points[static_cast<std::size_t>(random_->Range(0, static_cast<int>(points.size())))];
}

platform::Ref<platform::GameObject> VeskoCityView::GetSpawnPoint(rules::eVeskoPeopleType peopleType,
                                                                 rules::eWorkAreaType workArea) {
    const auto* setup = FindSetup(peopleType, workArea);
    return setup ? PickPoint(setup->spawnPoints) : platform::Ref<platform::GameObject>();
}

platform::Ref<platform::GameObject> VeskoCityView::GetDespawnPoint(rules::eVeskoPeopleType peopleType,
                                                                   rules::eWorkAreaType workArea) {
    const auto* setup = FindSetup(peopleType, workArea);
    return setup ? PickPoint(setup->despawnPoints) : platform::Ref<platform::GameObject>();
}

// The first zone that matches decides, built or not; later matches are not looked at. No match, or
// a zones system that is gone, counts as not built.
bool VeskoCityView::ZoneBuilt(bool (*matches)(const rules::VeskoZoneStaticModel&)) const {
    const auto zones = zones_.lock();
    if (!zones) return false;
    for (const auto& zone : zones->Zones()) {
        const auto salonZone = std::dynamic_pointer_cast<rules::VeskoZoneController>(zone);
        if (salonZone && matches(salonZone->StaticModel())) return salonZone->IsBuilt();
    }
    return false;
}

void VeskoCityView::SetCityMasksStatus(bool isActive) {
    // The shop mask follows the flag alone. The other two also need their zone to be built, so an
    // unbuilt quarter or tavern shows no closed mask even when the flag is on. With the flag off
    // the zones are not searched at all.
    if (auto* mask = shopClosedMask.Get()) mask->SetActive(isActive);
    if (auto* mask = quarterClosedMask.Get())
        mask->SetActive(isActive && ZoneBuilt([](const rules::VeskoZoneStaticModel& zone) {
                            return zone.zoneType == kQuarterZoneType;
                        }));
    if (auto* mask = tavernClosedMask.Get())
        mask->SetActive(isActive && ZoneBuilt([](const rules::VeskoZoneStaticModel& zone) {
                            return zone.id == kTavernZoneId;
                        }));
}

// The pointer is borrowed from a component on the holder object, so callers should fetch it again
// rather than keep it.
modules::managers::Secondary::IManagersView* VeskoCityView::ManagersView() const {
    const auto* holder = managersView.Get();
    return holder ? holder->GetComponent<modules::managers::Secondary::IManagersView>().Get() : nullptr;
}

}  // namespace salon::game::city
