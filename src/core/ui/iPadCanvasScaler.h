#pragma once

#include <string>
#include <string_view>

#include "platform/camera/SceneCamera.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/CanvasScaler.h"

namespace core::ui {

// Beside a canvas scaler: decides once, when first enabled and a camera exists, whether the canvas
// scales by the screen's width (phones, match 0) or its height (tablets, match 1). Two tall phone
// resolutions always match width and three tablet resolutions always match height; any other screen
// goes by the camera's aspect.
class iPadCanvasScaler : public platform::Cloneable<iPadCanvasScaler> {
  public:
    static constexpr float kTabletAspect = 0.625f;

    platform::Ref<platform::ui::CanvasScaler> canvasScaler;
    platform::Ref<platform::SceneCamera> camera_;
    bool isSetup_ = false;
    // Not used.
    static inline float matchWidthOrHeight = 0;

    void AdjustForMobile();
    void AdjustForTablet();

    bool IsMobileAspectRatio() const;
    bool IsTabletAspectRatio() const;
    bool IsiPhoneX() const { return IsScreen(1125, 2436); }
    bool IsGalaxy9() const { return IsScreen(1440, 2960); }
    bool IsiPadPro12() const { return IsScreen(2048, 2732); }
    bool IsiPadPro11() const { return IsScreen(1668, 2388); }
    bool IsiPadAir2() const { return IsScreen(1536, 2048); }

    static constexpr std::string_view kTypeName = "iPadCanvasScaler";
    template <class V>
    void Describe(V& v) {
        v("canvasScaler", canvasScaler);
        v("_camera", camera_);
    }

  protected:
    void OnEnable() override;

  private:
    platform::Routine Setup();
    bool IsScreen(int width, int height) const;
    // The assigned camera, else the scene's main camera.
    platform::Ref<platform::SceneCamera> ViewCamera() const;
    void SetMatch(float match);
};

}  // namespace core::ui
