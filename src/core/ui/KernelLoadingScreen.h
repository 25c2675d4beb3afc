#pragma once

#include "core/kernel/ILoadingScreen.h"
#include "core/ui/LoadingScreen.h"
#include "platform/objects/Ref.h"

namespace core::ui {

// A loading screen of the scene as the kernel sees it during a scene change. Holds the screen weakly: a
// screen destroyed mid-change reads as not visible and ignores the kernel's requests.
class KernelLoadingScreen : public kernel::ILoadingScreen {
  public:
    explicit KernelLoadingScreen(platform::Ref<LoadingScreen> screen) : screen_(std::move(screen)) {}

    [[nodiscard]] bool IsVisible() const override;
    void Show() override;
    void Hide() override;
    void SetProgress(float progress) override;

  private:
    platform::Ref<LoadingScreen> screen_;
};

}  // namespace core::ui
