#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Image.h"
#include "platform/values/Random.h"
#include "platform/values/Vector.h"
#include "salon/ui/framework/effects/IParticleUIEffect.h"

namespace salon::ui::framework {

// Twinkling stars made of the images under the effect: at most one new star every `starsRate` seconds, at a
// random spot of the effect's rectangle, growing from nothing, turning a quarter about the view axis and
// fading in over 0.5 s. A star is reused only once its tweens have ended.
class StarsParticleUIEffect : public platform::Cloneable<StarsParticleUIEffect>, public IParticleUIEffect {
  public:
    static constexpr float kStarDuration = 0.5f;

    float starsRate = 0.15f;

    // Activates the effect and takes every image under it (inactive ones too) as its stars.
    void Play() override;
    // Ends every star's tweens at their end values.
    void Stop() override;
    // While active, starts the next free star once more than `starsRate` seconds (engine time) have passed.
    void Tick(float deltaTime) override;

    // The fade's alpha at `progress` (0 .. 1): the curve's keys (time, value) joined by straight lines,
    // or the progress itself without keys.
    float FadeAt(float progress) const;
    const std::vector<platform::Ref<platform::ui::Image>>& stars() const { return stars_; }
    // Seeds the star placement (tests).
    void SeedPlacement(std::uint32_t seed) { random_.Seed(seed); }

    static constexpr std::string_view kTypeName = "StarsParticleUIEffect";
    template <class V>
    void Describe(V& v) {
        v("_fadeAnimationCurve", fadeAnimationCurve_);
        v("starsRate", starsRate);
    }

  private:
    bool IsBusy(platform::ui::Image& star) const;
    void Launch(platform::ui::Image& star);

    // Keys of the fade's curve, ordered by time.
    std::vector<platform::Vector2> fadeAnimationCurve_;
    std::vector<platform::Ref<platform::ui::Image>> stars_;
    float lastStarTime_ = 0;
    platform::Random random_;
};

}  // namespace salon::ui::framework
