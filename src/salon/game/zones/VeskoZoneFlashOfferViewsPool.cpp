/*
 * Lends out flash-offer views wrapped in handles. Spawn takes a view from the inner pool, wraps it
 * and tells the view its handle; when the view has finished hiding, it passes that handle to
 * Despawn, which unwraps it and returns the view to the inner pool.
 */
#include "salon/game/zones/VeskoZoneFlashOfferViewsPool.h"

#include <utility>

namespace salon::game::zones {

namespace {

// Stands between shared ownership and the scene: callers own the handle, while the view is reached
// through a Ref that is asked again at each call. Once the view is gone, calls do nothing and
// Position gives zero.
class FlashOfferViewHandle : public rules::Secondary::IZoneFlashOfferView {
  public:
    explicit FlashOfferViewHandle(platform::Ref<VeskoZoneFlashOfferView> view) : view(std::move(view)) {}

    [[nodiscard]] platform::Vector3 Position() const override {
        const auto* live = view.Get();
        return live ? live->Position() : platform::Vector3::Zero();
    }
    void SetPosition(const platform::Vector3& position) override {
        if (auto* live = view.Get()) live->SetPosition(position);
    }
    void Show(const std::shared_ptr<rules::FlashOfferController>& offer,
              const std::shared_ptr<rules::Secondary::IZoneFlashOfferViewsPool>& pool) override {
        if (auto* live = view.Get()) live->Show(offer, pool);
    }
    void Hide() override {
        if (auto* live = view.Get()) live->Hide();
    }
    void Refresh() override {
        if (auto* live = view.Get()) live->Refresh();
    }

    // Read by Despawn to find the pooled view again.
    platform::Ref<VeskoZoneFlashOfferView> view;
};

}  // namespace

VeskoZoneFlashOfferViewsPool::VeskoZoneFlashOfferViewsPool(platform::Ref<VeskoZoneFlashOfferView> blueprint,
                                                           platform::Ref<platform::GameObject> container,
                                                           platform::ContainerHandle injector)
    : pool_(std::move(blueprint), std::move(container), INITIAL_SIZE, std::move(injector)) {}

// Returns a new handle at each call, also for a reused view, whose stored handle is then replaced.
std::shared_ptr<rules::Secondary::IZoneFlashOfferView> VeskoZoneFlashOfferViewsPool::Spawn() {
    auto view = pool_.Spawn();
    // Taken before the move below, after which the local Ref must no longer be used.
    auto* live = view.Get();
    if (!live) return nullptr;
    auto handle = std::make_shared<FlashOfferViewHandle>(std::move(view));
    // The view stores this weakly, so the caller has to keep the returned handle until the
    // shrinking is over; otherwise the lock in the view's Hide callback fails and the view is not
    // given back.
    live->SetPoolHandle(handle);
    return handle;
}

void VeskoZoneFlashOfferViewsPool::Despawn(
    const std::shared_ptr<rules::Secondary::IZoneFlashOfferView>& view) {
    // A null pointer or another implementation of the interface fails the cast and is ignored.
    const auto handle = std::dynamic_pointer_cast<FlashOfferViewHandle>(view);
    if (!handle) return;
    pool_.Despawn(handle->view);
}

}  // namespace salon::game::zones
