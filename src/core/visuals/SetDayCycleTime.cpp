/*
 * Advances a day cycle by the world clock while animated and hands its progress to the shaders.
 * Without shader globals the progress still advances, but nothing is written.
 */
#include "core/visuals/SetDayCycleTime.h"

#include <algorithm>
#include <cmath>

#include "platform/di/DiContainer.h"
#include "platform/objects/World.h"
#include "platform/rendering/ShaderGlobals.h"
#include "platform/time/Clock.h"

namespace core {

void SetDayCycleTime::Inject(platform::DiContainer& container) {
    shaderGlobals_ = container.TryResolve<platform::rendering::ShaderGlobals>();
}

void SetDayCycleTime::Update() {
    if (!isAnimated) return;
    const auto* world = GetWorld();
    if (world == nullptr) return;
    // The total keeps growing and is wrapped only for the progress: 23 seconds at 10 per day leave
    // 3, giving 0.3.
    timeElapsed_ += world->clock().deltaTime();
    // A day of no length has no progress (rather than writing NaN for the shaders).
    const float progress =
        secondsPerDay > 0 ? std::clamp(std::fmod(timeElapsed_, secondsPerDay) / secondsPerDay, 0.0f, 1.0f)
                          : 0.0f;
    dayProgress = progress;
    SetDayCycle(progress);
}

void SetDayCycleTime::SetDayCycle(float progress) {
    if (shaderGlobals_) shaderGlobals_->SetGlobalFloat(kCyclePosition, progress);
}

}  // namespace core
