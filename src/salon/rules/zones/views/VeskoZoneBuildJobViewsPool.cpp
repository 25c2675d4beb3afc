/*
 * Lends pooled build-job views to the zones module. Spawn takes a view from the pool and wraps it
 * in a handle; the module calls the handle, which passes each call to the view while it exists.
 * Despawn unwraps the handle, disposes the view and returns it to the pool.
 */
#include "salon/rules/zones/views/VeskoZoneBuildJobViewsPool.h"

#include <utility>

namespace salon::rules {

namespace {

// What the module holds while a build runs: the pooled scene view, reached through a handle.
class BuildJobViewHandle : public modules::zones::Secondary::IZoneBuildJobView {
  public:
    // Inside the initialiser's brackets the name means the parameter, which hides the member.
    explicit BuildJobViewHandle(platform::Ref<VeskoZoneBuildJobView> view) : view(std::move(view)) {}

    [[nodiscard]] std::shared_ptr<modules::zones::ZoneController> Zone() const override {
        // The reference is resolved anew on each call and the pointer is not kept, as the scene
        // may destroy the view in between.
        const auto* live = view.Get();
        return live ? live->Zone() : nullptr;
    }
    void Initialize() override {
        Call([](auto& v) { v.Initialize(); });
    }
    void Dispose() override {
        Call([](auto& v) { v.Dispose(); });
    }
    void BindTo(modules::zones::ZoneController& zone) override {
        Call([&](auto& v) { v.BindTo(zone); });
    }
    void ShowSpeed(int speed) override {
        Call([&](auto& v) { v.ShowSpeed(speed); });
    }
    void ShowProgress(float progress) override {
        Call([&](auto& v) { v.ShowProgress(progress); });
    }
    void ShowRemainingTime(float time) override {
        Call([&](auto& v) { v.ShowRemainingTime(time); });
    }
    void Show() override {
        Call([](auto& v) { v.Show(); });
    }
    void Hide() override {
        Call([](auto& v) { v.Hide(); });
    }

    // Public so that Despawn can return the same reference to the pool.
    platform::Ref<VeskoZoneBuildJobView> view;

  private:
    template <class F>
    void Call(F&& f) {
        // With the view gone the call does nothing, so the module can finish a build without
        // checking.
        if (auto* live = view.Get()) f(*live);
    }
};

}  // namespace

VeskoZoneBuildJobViewsPool::VeskoZoneBuildJobViewsPool(platform::Ref<VeskoZoneBuildJobView> blueprint,
                                                       platform::Ref<platform::GameObject> container,
                                                       platform::ContainerHandle injector)
    : pool_(std::move(blueprint), std::move(container), INITIAL_SIZE, std::move(injector)) {}

std::shared_ptr<modules::zones::Secondary::IZoneBuildJobView> VeskoZoneBuildJobViewsPool::Spawn() {
    auto view = pool_.Spawn();
    // An empty reference becomes a null result instead of a handle that forwards to nothing.
    if (!view) return nullptr;
    return std::make_shared<BuildJobViewHandle>(std::move(view));
}

void VeskoZoneBuildJobViewsPool::Despawn(
    const std::shared_ptr<modules::zones::Secondary::IZoneBuildJobView>& view) {
    // The cast gives null for a null argument as well as for another implementation of the
    // interface.
    const auto handle = std::dynamic_pointer_cast<BuildJobViewHandle>(view);
    if (!handle) return;
    // Disposal comes before the return, while the view is still out of the pool and cannot be
    // handed to another build.
    if (auto* live = handle->view.Get()) live->Dispose();
    pool_.Despawn(handle->view);
}

}  // namespace salon::rules
