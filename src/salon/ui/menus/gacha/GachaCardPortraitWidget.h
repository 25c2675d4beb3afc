/*
 * Declares the widget for a card's portrait and its entrance. Sprites, particles and timings are
 * set from outside and described by name, while the asset provider and tween manager arrive by
 * injection. Refresh is the one call that changes the picture, and disposal kills the stored
 * sequence.
 */
#pragma once

#include <memory>
#include <string_view>

#include "core/ui/BaseWidget.h"
#include "platform/engine/InjectedService.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEffect.h"

namespace core::assets {
class IAssetProvider;
}
namespace salon::rules {
struct VeskoPeopleStaticModel;
}

namespace salon::ui::menus::gacha {

// The portrait of the card shown on the card-pack result screen: it pops in from nothing with a back
// ease, bursts its particles, then fades the portrait in.
class GachaCardPortraitWidget : public platform::Cloneable<GachaCardPortraitWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "GachaCardPortraitWidget";
    // Appended to the lower-cased localization key to form the two sprite names.
    static constexpr const char* BASE_SUFFIX = "_base";
    static constexpr const char* FACE_SUFFIX = "_happy";
    // The timings are described along with the references, so both can be set per instance; the
    // values below are defaults.
    template <class V>
    void Describe(V& v) {
        v("_portrait", portrait);
        v("_portraitBaseImage", portraitBaseImage);
        v("_portraitFaceImage", portraitFaceImage);
        v("_cardFx", cardFx);
        v("_cardScaleAnimTime", cardScaleAnimTime);
        v("_portraitFadeAnimTime", portraitFadeAnimTime);
    }

    platform::Ref<platform::ui::CanvasGroup> portrait;
    platform::Ref<platform::ui::Image> portraitBaseImage;
    platform::Ref<platform::ui::Image> portraitFaceImage;
    platform::Ref<platform::ui::ParticleEffect> cardFx;
    // Seconds for the scale, followed by the fade rather than overlapping it: with the defaults
    // the entrance lasts 0.35 + 0.55 = 0.9 s.
    float cardScaleAnimTime = 0.35f;
    float portraitFadeAnimTime = 0.55f;

    GachaCardPortraitWidget() = default;
    // Timings and references are copied, but not the assets, employee or sequence, so a clone has
    // to be injected and refreshed before it shows anyone.
    GachaCardPortraitWidget(const GachaCardPortraitWidget& other)
        : Cloneable(other),
          portrait(other.portrait),
          portraitBaseImage(other.portraitBaseImage),
          portraitFaceImage(other.portraitFaceImage),
          cardFx(other.cardFx),
          cardScaleAnimTime(other.cardScaleAnimTime),
          portraitFadeAnimTime(other.portraitFadeAnimTime) {}

    void Inject(platform::DiContainer& container) override;
    void InjectAssets(std::shared_ptr<core::assets::IAssetProvider> assets) { assets_ = std::move(assets); }

    // Shows the employee's portrait and starts its appearance (a running one is left to finish).
    void Refresh(std::shared_ptr<const rules::VeskoPeopleStaticModel> employeeStaticModel);

    // The employee of the last Refresh, or null before the first one.
    [[nodiscard]] const std::shared_ptr<const rules::VeskoPeopleStaticModel>& Employee() const {
        return employee_;
    }
    // Null until an entrance has been started and again after disposal; a finished sequence is
    // still returned.
    [[nodiscard]] const platform::tween::SequencePtr& AppearSequence() const { return sequence_; }

  protected:
    void InitializeInternal() override {}
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

  private:
    void Appear();

    // Handed to ShowSprite as a plain pointer, so this member is what keeps the provider alive for
    // the widget.
    std::shared_ptr<core::assets::IAssetProvider> assets_;
    std::shared_ptr<const rules::VeskoPeopleStaticModel> employee_;
    platform::tween::SequencePtr sequence_;
    platform::InjectedService<platform::tween::TweenManager> tweens_;
};

}  // namespace salon::ui::menus::gacha
