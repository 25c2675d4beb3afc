/*
 * Chooses whether a canvas follows the screen's width or height. OnEnable starts a routine that
 * waits for a camera, tests the known resolutions, then falls back to the aspect and sets
 * isSetup_, after which enabling again does nothing. AdjustForMobile and AdjustForTablet ignore
 * that flag and write the match at once.
 */
#include "core/ui/iPadCanvasScaler.h"

#include "platform/engine/Screen.h"
#include "platform/objects/World.h"
#include "platform/routines/Waits.h"

namespace core::ui {

void iPadCanvasScaler::OnEnable() {
    if (!isSetup_) StartRoutine(Setup());
}

platform::Routine iPadCanvasScaler::Setup() {
    while (!ViewCamera()) co_await platform::NextFrame{};
    // Enabling again during the wait starts another routine, so the flag is tested once more after
    // it.
    if (isSetup_) co_return;
    if (IsiPhoneX() || IsGalaxy9())
        SetMatch(0);
    else if (IsiPadPro12() || IsiPadPro11() || IsiPadAir2())
        SetMatch(1);
    else
        SetMatch(IsMobileAspectRatio() ? 0.0f : 1.0f);
    isSetup_ = true;
}

platform::Ref<platform::SceneCamera> iPadCanvasScaler::ViewCamera() const {
    if (camera_) return camera_;
    const auto* world = GetWorld();
    return world ? platform::SceneCamera::Main(*world) : platform::Ref<platform::SceneCamera>();
}

bool iPadCanvasScaler::IsScreen(int width, int height) const {
    const auto* screen = GetWorld() ? GetWorld()->screen() : nullptr;
    return screen && screen->width == width && screen->height == height;
}

bool iPadCanvasScaler::IsMobileAspectRatio() const {
    // 1080 x 1920 has aspect 0.5625, below 0.625, so mobile. Without a camera both aspect tests
    // are false.
    const auto camera = ViewCamera().Get();
    return camera && camera->aspect() < kTabletAspect;
}

bool iPadCanvasScaler::IsTabletAspectRatio() const {
    const auto camera = ViewCamera().Get();
    return camera && camera->aspect() >= kTabletAspect;
}

void iPadCanvasScaler::AdjustForMobile() { SetMatch(0); }

void iPadCanvasScaler::AdjustForTablet() { SetMatch(1); }

void iPadCanvasScaler::SetMatch(float match) {
    if (const auto scaler = canvasScaler.Get()) scaler->matchWidthOrHeight = match;
}

}  // namespace core::ui
