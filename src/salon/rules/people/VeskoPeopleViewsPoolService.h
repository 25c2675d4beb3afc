#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/pools/InternalPool.h"
#include "modules/people/Secondary/IPeopleViewsPoolService.h"
#include "platform/di/ContainerHandle.h"
#include "platform/objects/Ref.h"
#include "salon/rules/people/VeskoPeopleView.h"
#include "salon/rules/people/eVeskoPeopleType.h"

namespace salon::rules {

// The authored pools of person views, one per people type.
struct VeskoPeopleViewsPoolSettings {
    struct PoolSetup {
        eVeskoPeopleType peopleType = eVeskoPeopleType::Unknown;
        platform::Ref<VeskoPeopleView> blueprint;
        std::int32_t initialAmount = 0;

        template <class V>
        void Describe(V& v) {
            v("peopleType", peopleType);
            v("blueprint", blueprint);
            v("initialAmount", initialAmount);
        }
    };

    std::vector<PoolSetup> poolsSetup;

    // The first setup of the type, or none.
    [[nodiscard]] const PoolSetup* FindSetup(eVeskoPeopleType type) const;
};

// Person views from one pool per people type, each under an object "<Type>_Pool" below the container.
class VeskoPeopleViewsPoolService : public modules::people::Secondary::IPeopleViewsPoolService {
  public:
    VeskoPeopleViewsPoolService(platform::Ref<platform::GameObject> container,
                                VeskoPeopleViewsPoolSettings settings, platform::ContainerHandle injector);

    // A pool for every type after Unknown that has a setup; a type without one is logged.
    void Initialize() override;
    void Dispose() override;
    // The type by exact name; none without a pool for it.
    [[nodiscard]] platform::Ref<modules::people::Secondary::IPeopleView> Spawn(
        const std::string& peopleType) override;
    void Despawn(const platform::Ref<modules::people::Secondary::IPeopleView>& view) override;

    [[nodiscard]] bool HasPool(eVeskoPeopleType type) const { return pools_.contains(type); }
    [[nodiscard]] int PoolSize(eVeskoPeopleType type) const;
    [[nodiscard]] const VeskoPeopleViewsPoolSettings& Settings() const { return settings_; }

  private:
    platform::Ref<platform::GameObject> container_;
    VeskoPeopleViewsPoolSettings settings_;
    platform::ContainerHandle injector_;
    std::map<eVeskoPeopleType, std::unique_ptr<core::pools::InternalPool<VeskoPeopleView>>> pools_;
};

}  // namespace salon::rules
