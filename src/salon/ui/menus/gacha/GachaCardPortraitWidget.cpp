/*
 * Shows an employee's portrait from two sprites, a base and a face, and plays its entrance as one
 * sequence. Refresh starts the entrance first, which hides the card at scale zero, and then sets
 * the sprites.
 */
#include "salon/ui/menus/gacha/GachaCardPortraitWidget.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/assets/IAssetProvider.h"
#include "platform/di/DiContainer.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "salon/rules/people/VeskoPeopleStaticModel.h"
#include "salon/ui/framework/ShowSprite.h"

namespace salon::ui::menus::gacha {

namespace {

// The unsigned char parameter matters: std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void GachaCardPortraitWidget::Inject(platform::DiContainer& container) {
    tweens_.Inject(container);
    InjectAssets(container.TryResolve<core::assets::IAssetProvider>());
}

void GachaCardPortraitWidget::DisposeInternal() {
    if (sequence_) sequence_->Kill();
    sequence_.reset();
}

void GachaCardPortraitWidget::Refresh(
    std::shared_ptr<const rules::VeskoPeopleStaticModel> employeeStaticModel) {
    employee_ = std::move(employeeStaticModel);
    // A null employee is remembered, but the sprites stay unchanged and no entrance starts.
    if (!employee_) return;
    Appear();
    // Sprite names are lower case: a key of "STYLIST" gives "stylist_base" and "stylist_happy".
    const std::string key = Lower(employee_->localizationKey);
    framework::ShowSprite(assets_.get(), portraitBaseImage.Get(), key + BASE_SUFFIX);
    framework::ShowSprite(assets_.get(), portraitFaceImage.Get(), key + FACE_SUFFIX);
}

void GachaCardPortraitWidget::Appear() {
    const auto owner = gameObject();
    auto* tweens = tweens_.Get(*this);
    // This check comes before the scale and alpha are zeroed; otherwise, without tweens, the card
    // would stay invisible.
    if (!tweens || !owner) return;
    owner->transform().SetLocalScale({0, 0, 0});
    if (const auto group = portrait.Get()) group->alpha = 0;
    auto sequence = tweens->CreateSequence();
    sequence->Append(platform::tween::TweenScale(*tweens, *owner, {1, 1, 1}, cardScaleAnimTime)
                         ->SetEase(platform::tween::Ease::OutBack));
    // Placed between the two tweens, so the particles start once the card has reached full size.
    sequence->AppendCallback([fx = cardFx] {
        if (const auto live = fx.Get()) live->Play();
    });
    const auto group = portrait;
    // If the group is gone, the getter reports the end value 1 and the setter does nothing, so the
    // fade runs out without effect.
    auto fade = tweens->To<float>([group] { return group.Get() ? group.Get()->alpha : 1.0f; },
                                  [group](const float& alpha) {
                                      if (const auto live = group.Get()) live->alpha = alpha;
                                  },
                                  1.0f, portraitFadeAnimTime);
    fade->SetEase(platform::tween::Ease::InOutCubic);
    sequence->Append(fade);
    sequence_ = std::move(sequence);
}

}  // namespace salon::ui::menus::gacha
