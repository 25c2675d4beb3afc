#pragma once

#include <memory>

#include "core/pools/InternalPool.h"
#include "salon/game/zones/VeskoZoneFlashOfferView.h"
#include "salon/rules/zones/Secondary/IZoneFlashOfferView.h"

namespace salon::game::zones {

// Flash-offer bubbles pooled under a container object. The views stay the scene's: each one handed out is a
// handle that forwards to its pooled view while that lives.
class VeskoZoneFlashOfferViewsPool : public rules::Secondary::IZoneFlashOfferViewsPool {
  public:
    static constexpr int INITIAL_SIZE = 1;

    VeskoZoneFlashOfferViewsPool(platform::Ref<VeskoZoneFlashOfferView> blueprint,
                                 platform::Ref<platform::GameObject> container,
                                 platform::ContainerHandle injector);

    // A free view, made when none is free, active; none when no view can be made.
    [[nodiscard]] std::shared_ptr<rules::Secondary::IZoneFlashOfferView> Spawn() override;
    // Takes back a view this pool handed out; anything else is ignored.
    void Despawn(const std::shared_ptr<rules::Secondary::IZoneFlashOfferView>& view) override;

    [[nodiscard]] const core::pools::InternalPool<VeskoZoneFlashOfferView>& pool() const { return pool_; }

  private:
    core::pools::InternalPool<VeskoZoneFlashOfferView> pool_;
};

}  // namespace salon::game::zones
