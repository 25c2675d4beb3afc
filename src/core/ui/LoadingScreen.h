#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/ui/Menu.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Slider.h"

namespace core::kernel {
class Kernel;
}

namespace core::ui {

class ButtonBase;

// A screen with a progress bar, shown while a main scene changes and the base of the splash screens.
// Each show starts the bar at 0; the end of an animated show tells the kernel, which waits for it
// before it leaves the old scene. Its own show and hide animations are empty.
class LoadingScreen : public platform::Cloneable<LoadingScreen, Menu> {
  public:
    // Values 0 to 1.
    platform::Ref<platform::ui::Slider> progressBar_;
    platform::Ref<kernel::Kernel> Kernel;

    float Progress() const;
    void SetProgress(float progress);
    void AddProgress(float progressDelta) { SetProgress(Progress() + progressDelta); }

    // The button that enters the game from this screen, when it offers one.
    virtual platform::Ref<ButtonBase> EnterButton() const { return {}; }
    // Asks the kernel for the scene this screen leads to; a screen that leads nowhere does nothing.
    virtual void OnEnterButtonClick() {}

    void Inject(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "LoadingScreen";
    template <class V>
    void Describe(V& v) {
        Menu::Describe(v);
        v("_progressBar", progressBar_);
    }

  protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    platform::tween::SequencePtr ShowInternal() override;
    platform::tween::SequencePtr HideInternal() override;
    void ShowInstantlyInternal() override;
    void HideInstantlyInternal() override;
    void PreShow() override { SetProgress(0); }
    void PostShow() override;
};

}  // namespace core::ui
