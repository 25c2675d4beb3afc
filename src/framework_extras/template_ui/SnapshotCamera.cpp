/*
 * Keeps a camera disabled except during a timed exposure into a reduced-size texture. Awake sizes
 * the texture and attaches it, TakeSnapshot enables the camera and restarts the timer, and Update
 * disables it once the exposure time has passed.
 */
#include "framework_extras/template_ui/SnapshotCamera.h"

#include <cmath>

#include "platform/engine/Screen.h"
#include "platform/log/Log.h"
#include "platform/objects/World.h"
#include "platform/time/Clock.h"

namespace framework_extras::template_ui {

int SnapshotCamera::TextureSide(int screenSide, int downsampling) {
    // Divided as floats so the fraction survives for rounding: 1125 / 2 = 562.5 gives 562, while
    // 1127 / 2 = 563.5 gives 564.
    const float quotient = static_cast<float>(screenSide) / static_cast<float>(downsampling);
    return static_cast<int>(std::nearbyint(quotient));  // the default rounding mode: halves to even
}

void SnapshotCamera::Awake() {
    if (initialized_) return;
    // Must come before TextureSide, which divides by this value.
    if (resolutionDownsampling < 1) {
        platform::Log::Warning("#SnapshotCamera# " + name() + " has a downsampling below 1; using 1");
        resolutionDownsampling = 1;
    }
    const auto* screen = GetWorld() ? GetWorld()->screen() : nullptr;
    if (screen && targetTexture) {
        targetTexture->width = TextureSide(screen->width, resolutionDownsampling);
        targetTexture->height = TextureSide(screen->height, resolutionDownsampling);
    }
    camera_ = GetComponent<platform::SceneCamera>();
    if (const auto camera = camera_.Get()) {
        camera->SetEnabled(false);
        camera->targetTexture = targetTexture;
    }
    initialized_ = true;
}

void SnapshotCamera::TakeSnapshot() {
    if (const auto camera = camera_.Get()) camera->SetEnabled(true);
    elapsed_ = 0;
    open_ = true;
}

void SnapshotCamera::Update() {
    if (!open_) return;
    // Tested before time is added: with an exposure of 0.05 and frames of 0.02, elapsed goes 0.02,
    // 0.04, 0.06 and the fourth Update closes.
    if (elapsed_ >= exposureTime) {
        if (const auto camera = camera_.Get()) camera->SetEnabled(false);
        open_ = false;
        return;
    }
    if (const auto* world = GetWorld()) elapsed_ += world->clock().deltaTime();
}

}  // namespace framework_extras::template_ui
