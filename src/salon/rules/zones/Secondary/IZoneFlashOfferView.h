#pragma once

#include <memory>

#include "platform/values/Vector.h"

namespace salon::rules {
class FlashOfferController;
}

namespace salon::rules::Secondary {

class IZoneFlashOfferViewsPool;

// The bubble over a zone that advertises its premium-style offer.
class IZoneFlashOfferView {
  public:
    virtual ~IZoneFlashOfferView() = default;
    [[nodiscard]] virtual platform::Vector3 Position() const = 0;
    virtual void SetPosition(const platform::Vector3& position) = 0;
    // Shows the offer and remembers the pool the bubble goes back to once hidden.
    virtual void Show(const std::shared_ptr<FlashOfferController>& flashOffer,
                      const std::shared_ptr<IZoneFlashOfferViewsPool>& parentPool) = 0;
    // Hides the bubble and returns it to its pool.
    virtual void Hide() = 0;
    // Updates the countdown; every frame.
    virtual void Refresh() = 0;
};

class IZoneFlashOfferViewsPool {
  public:
    virtual ~IZoneFlashOfferViewsPool() = default;
    [[nodiscard]] virtual std::shared_ptr<IZoneFlashOfferView> Spawn() = 0;
    virtual void Despawn(const std::shared_ptr<IZoneFlashOfferView>& view) = 0;
};

}  // namespace salon::rules::Secondary
