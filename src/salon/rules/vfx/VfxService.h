#pragma once

#include <map>
#include <memory>

#include "core/pools/InternalPool.h"
#include "platform/di/ContainerHandle.h"
#include "platform/objects/Ref.h"
#include "salon/rules/vfx/IVfxEventsListener.h"
#include "salon/rules/vfx/IVfxService.h"
#include "salon/rules/vfx/VfxSettings.h"

namespace platform {
class GameObject;
}

namespace salon::rules {

// One pool of two prewarmed instances per effect template, each under the child of the pools' parent named
// after its type. An instance goes back to its pool when its particles stop.
class VfxService : public IVfxService,
                   public IVfxEventsListener,
                   public std::enable_shared_from_this<VfxService> {
  public:
    static constexpr int kInitialPoolSize = 2;

    VfxService(platform::Ref<platform::GameObject> poolsParent, std::shared_ptr<const VfxSettings> settings,
               platform::ContainerHandle container);

    void Initialize() override;
    void Dispose() override;
    platform::Ref<Vfx> SpawnVfx(eVfxType type) override;
    void DespawnVfx(eVfxType type, const platform::Ref<Vfx>& vfx) override;
    void OnVfxStopped(eVfxType type, const platform::Ref<Vfx>& vfx) override { DespawnVfx(type, vfx); }

    [[nodiscard]] const core::pools::InternalPool<Vfx>* PoolOf(eVfxType type) const;

  private:
    [[nodiscard]] platform::Ref<platform::GameObject> ContainerFor(eVfxType type);

    platform::Ref<platform::GameObject> poolsParent_;
    std::shared_ptr<const VfxSettings> settings_;
    platform::ContainerHandle container_;
    std::map<eVfxType, std::unique_ptr<core::pools::InternalPool<Vfx>>> pools_;
};

}  // namespace salon::rules
