/*
 * Reuses a fixed set of images as twinkling stars. Play collects them, Tick picks the first idle
 * one when the interval has passed, and Launch starts its scale, rotation and fade tweens. The
 * running tweens are themselves the record of which stars are busy, so no separate flag is kept.
 */
#include "salon/ui/framework/effects/StarsParticleUIEffect.h"

#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/time/Clock.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"

namespace salon::ui::framework {

using platform::Vector3;

void StarsParticleUIEffect::Play() {
    if (const auto owner = gameObject()) owner->SetActive(true);
    // The list is a snapshot: images added under the effect later join at the next Play.
    stars_ = GetComponentsInChildren<platform::ui::Image>(true);
}

void StarsParticleUIEffect::Stop() {
    auto* tweens = GetWorld() ? GetWorld()->tweens() : nullptr;
    if (!tweens) return;
    for (const auto& entry : stars_) {
        const auto star = entry.Get();
        if (!star) continue;
        // The fade is registered on the image, the scale and rotation on its transform, so both
        // targets are ended. Completing them matters: Launch takes the current scale as the full
        // size, and a star cut off halfway would stay smaller from then on.
        tweens->Kill(star, true);
        if (const auto owner = star->gameObject()) tweens->Kill(&owner->transform(), true);
    }
}

void StarsParticleUIEffect::Tick(float deltaTime) {
    (void)deltaTime;
    const auto* world = GetWorld();
    const auto owner = gameObject();
    if (!world || !owner || !owner->activeInHierarchy()) return;
    const float now = world->clock().time();
    // With a rate of 0.15 and the last start at 10.0, the next star comes on the first tick after
    // 10.15. If every star is busy the time is not moved, so the next tick tries again.
    if (now <= lastStarTime_ + starsRate) return;
    for (const auto& entry : stars_) {
        const auto star = entry.Get();
        if (!star || IsBusy(*star)) continue;
        Launch(*star);
        lastStarTime_ = now;
        return;
    }
}

bool StarsParticleUIEffect::IsBusy(platform::ui::Image& star) const {
    const auto* tweens = GetWorld() ? GetWorld()->tweens() : nullptr;
    if (!tweens) return false;
    const auto owner = star.gameObject();
    return tweens->IsTweening(&star) || (owner && tweens->IsTweening(&owner->transform()));
}

void StarsParticleUIEffect::Launch(platform::ui::Image& star) {
    auto* tweens = GetWorld()->tweens();
    const auto owner = star.gameObject();
    if (!tweens || !owner) return;
    const auto area = GetComponent<platform::ui::RectTransform>();
    const platform::Vector2 size = area ? area->size() : platform::Vector2{};
    const platform::Vector2 spot{random_.Range(-size.x / 2, size.x / 2),
                                 random_.Range(-size.y / 2, size.y / 2)};
    if (const auto rect = star.GetComponent<platform::ui::RectTransform>()) rect->anchoredPosition = spot;
    auto& transform = owner->transform();
    transform.SetLocalPosition({spot.x, spot.y, 0});
    star.color.a = 0;

    // Read before the scale is zeroed, as it is the value the star grows back to.
    const Vector3 scale = transform.localScale();
    transform.SetLocalScale({0, 0, 0});
    platform::tween::TweenScale(*tweens, *owner, scale, kStarDuration);
    platform::tween::TweenLocalRotation(
        *tweens, *owner, transform.localRotation() * platform::Quaternion::AngleAxis(90, {0, 0, 1}),
        kStarDuration);
    // The fade holds references instead of pointers, so a star or effect destroyed midway is
    // skipped.
    const platform::Ref<platform::ui::Image> handle = platform::RefTo<platform::ui::Image>(star);
    const auto self = platform::RefTo<StarsParticleUIEffect>(*this);
    auto fade = tweens->To<float>([] { return 0.0f; },
                                  [handle, self](const float& progress) {
                                      const auto image = handle.Get();
                                      const auto effect = self.Get();
                                      if (image && effect) image->color.a = effect->FadeAt(progress);
                                  },
                                  1.0f, kStarDuration);
    // Progress must run evenly, as FadeAt alone shapes the fade.
    fade->SetEase(platform::tween::Ease::Linear);
    // Lets IsBusy and Stop find the fade through the star's image.
    fade->SetTarget(&star, handle.weak());
    owner->SetActive(true);
}

float StarsParticleUIEffect::FadeAt(float progress) const {
    const auto& keys = fadeAnimationCurve_;
    if (keys.empty()) return progress;
    if (progress <= keys.front().x) return keys.front().y;
    // Finds the first key at or after the progress. Keys (0, 0), (0.5, 1), (1, 0) at 0.75 stop at
    // the last one: u is 0.25 / 0.5 = 0.5, and the alpha 1 + (0 - 1) * 0.5 = 0.5.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (progress > keys[i].x) continue;
        const float span = keys[i].x - keys[i - 1].x;
        const float u = span > 0 ? (progress - keys[i - 1].x) / span : 1.0f;
        return keys[i - 1].y + (keys[i].y - keys[i - 1].y) * u;
    }
    return keys.back().y;
}

}  // namespace salon::ui::framework
