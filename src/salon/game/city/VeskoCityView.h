#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "modules/city/Secondary/ICityView.h"
#include "platform/di/ContainerHandle.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/objects/Transform.h"
#include "platform/values/Random.h"
#include "salon/game/time/VeskoTimeScheduled.h"
#include "salon/rules/doors/DoorSensor.h"
#include "salon/rules/people/eVeskoPeopleType.h"
#include "salon/rules/zones/ZoneEnums.h"

namespace modules::camera::Primary {
class ICameraService;
}
namespace modules::managers::Secondary {
class IManagersView;
}
namespace modules::zones::Primary {
class IZonesSystem;
}
namespace salon::rules {
struct VeskoZoneStaticModel;
}

namespace salon::game::city {

struct PeopleSpawnSetup {
    rules::eVeskoPeopleType type = rules::eVeskoPeopleType::Unknown;
    std::vector<platform::Ref<platform::GameObject>> spawnPoints;
    std::vector<platform::Ref<platform::GameObject>> despawnPoints;

    template <class V>
    void Describe(V& v) {
        v("type", type);
        v("spawnPoints", spawnPoints);
        v("despawnPoints", despawnPoints);
    }
};

struct WorkAreaPeopleSpawnSetup {
    rules::eWorkAreaType workArea = rules::eWorkAreaType::None;
    std::vector<PeopleSpawnSetup> spawns;

    template <class V>
    void Describe(V& v) {
        v("workArea", workArea);
        v("spawns", spawns);
    }
};

// The salon city scene's view (tagged "CityView"): people spawn and despawn points per work area, the
// closed masks, the managers' view, the camera's zoom point and the scene's door sensors.
class VeskoCityView : public platform::Cloneable<VeskoCityView>, public modules::city::Secondary::ICityView {
  public:
    static constexpr std::string_view kTypeName = "VeskoCityView";
    static constexpr const char* kTavernZoneId = "B_TAVERN_AREA";
    static constexpr const char* kQuarterZoneType = "QuarterArea";
    static constexpr float kCameraMoveSeconds = 0.5f;
    // The city's children marking the lower-left and upper-right corners of the ground the view may show.
    static constexpr std::string_view kCameraBoundsMinName = "CameraBoundsMin";
    static constexpr std::string_view kCameraBoundsMaxName = "CameraBoundsMax";

    platform::Ref<platform::GameObject> zoomPoint;
    float zoomAmount = 0.5f;
    std::vector<WorkAreaPeopleSpawnSetup> spawnSetups;
    std::vector<platform::Ref<time::VeskoTimeScheduled>> timeScheduledElements;
    platform::Ref<platform::GameObject> managersView;  // holds the scene's managers view
    platform::Ref<platform::GameObject> shopClosedMask;
    platform::Ref<platform::GameObject> quarterClosedMask;
    platform::Ref<platform::GameObject> tavernClosedMask;

    VeskoCityView() = default;
    // A copy collects its door sensors again.
    VeskoCityView(const VeskoCityView& other);

    template <class V>
    void Describe(V& v) {
        v("zoomPoint", zoomPoint);
        v("zoomAmount", zoomAmount);
        v("spawnSetups", spawnSetups);
        v("timeScheduledElements", timeScheduledElements);
        v("managersView", managersView);
        v("shopClosedMask", shopClosedMask);
        v("quarterClosedMask", quarterClosedMask);
        v("tavernClosedMask", tavernClosedMask);
    }

    void Inject(platform::DiContainer& container) override;

    [[nodiscard]] std::vector<platform::Ref<modules::time::Secondary::ITimeScheduled>> TimeScheduledElements()
        const override;
    // Collects the scene's door sensors and hands them this view's container (the city scene has no
    // container of its own), so they reach the physics world; the city module calls it once per city load.
    void Initialize() override;
    // Limits the world camera to the city's corner markers, then centres it on the zoom point.
    void SetupCameraBounds() override;

    // A random spawn (despawn) point of the first setup entry of that people type in that work area; none
    // without one.
    [[nodiscard]] platform::Ref<platform::GameObject> GetSpawnPoint(rules::eVeskoPeopleType peopleType,
                                                                    rules::eWorkAreaType workArea);
    [[nodiscard]] platform::Ref<platform::GameObject> GetDespawnPoint(rules::eVeskoPeopleType peopleType,
                                                                      rules::eWorkAreaType workArea);
    // The door sensors found when the city was loaded.
    [[nodiscard]] const std::vector<platform::Ref<rules::DoorSensor>>& DoorSensors() const {
        return doorSensors_;
    }
    void SetCityMasksStatus(bool isActive);
    // The managers' view component on `managersView`, or null.
    [[nodiscard]] modules::managers::Secondary::IManagersView* ManagersView() const;

    // Tests replace the random source.
    void SetRandomSeed(unsigned seed) { random_ = std::make_shared<platform::Random>(seed); }

  private:
    [[nodiscard]] const PeopleSpawnSetup* FindSetup(rules::eVeskoPeopleType peopleType,
                                                    rules::eWorkAreaType workArea) const;
    [[nodiscard]] platform::Ref<platform::GameObject> PickPoint(
        const std::vector<platform::Ref<platform::GameObject>>& points);
    [[nodiscard]] bool ZoneBuilt(bool (*matches)(const rules::VeskoZoneStaticModel&)) const;

    std::weak_ptr<modules::zones::Primary::IZonesSystem> zones_;
    std::weak_ptr<modules::camera::Primary::ICameraService> camera_;
    std::vector<platform::Ref<rules::DoorSensor>> doorSensors_;
    platform::ContainerHandle container_;
    // The scene's shared source once injected; seeded from the device until then.
    std::shared_ptr<platform::Random> random_;
};

}  // namespace salon::game::city
