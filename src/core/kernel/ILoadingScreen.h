#pragma once

namespace core::kernel {

// What the kernel asks of a loading screen during a scene change. The screen reports the end of its
// show animation through Kernel::MarksLoadingScreenAsShown.
class ILoadingScreen {
  public:
    virtual ~ILoadingScreen() = default;
    [[nodiscard]] virtual bool IsVisible() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetProgress(float progress) = 0;
};

}  // namespace core::kernel
