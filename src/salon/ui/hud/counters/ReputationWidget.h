#pragma once

#include <memory>
#include <string_view>

#include "core/ui/BaseWidget.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace core::assets {
class IAssetProvider;
}
namespace platform {
class Localization;
}
namespace salon::rules {
class ICurrencyService;
class IStorySystem;
}  // namespace salon::rules

namespace salon::ui::hud {

// The reputation bar of the top bar: the reputation towards what the next unplayed main chapter needs,
// with the max icon and a full bar once that is reached, and "MAX" once every main chapter is played. A
// rise above the highest reputation seen plays the win effect.
class ReputationWidget : public platform::Cloneable<ReputationWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "ReputationWidget";
    static constexpr const char* ICON_REPUTATION = "icon_reputation";
    static constexpr const char* ICON_REPUTATION_MAX = "icon_reputation_max";
    static constexpr const char* MAX_TEXT_KEY = "UI_MAX";
    static constexpr const char* MAX_TEXT_SHEET = "UI";

    platform::Ref<platform::ui::Slider> reputationSlider;
    platform::Ref<platform::ui::Text> reputationLabel;
    platform::Ref<platform::ui::ParticleEffect> winReputationFx;
    platform::Ref<platform::ui::Image> icon;

    template <class V>
    void Describe(V& v) {
        v("_reputationSlider", reputationSlider);
        v("_reputationLabel", reputationLabel);
        v("_winReputationFx", winReputationFx);
        v("_icon", icon);
    }

    ReputationWidget() = default;
    // Settings only: a copy has seen no reputation and has no services.
    ReputationWidget(const ReputationWidget& other)
        : Cloneable(other),
          reputationSlider(other.reputationSlider),
          reputationLabel(other.reputationLabel),
          winReputationFx(other.winReputationFx),
          icon(other.icon) {}

    void Inject(platform::DiContainer& container) override;

    void Refresh();
    [[nodiscard]] bool ReachedMaxReputation() const { return reachedMaxReputation_; }

  protected:
    // Takes the reputation now as the highest seen.
    void InitializeInternal() override;
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

  private:
    void ShowAtMax();

    std::shared_ptr<rules::ICurrencyService> currencyService_;
    std::shared_ptr<rules::IStorySystem> storySystem_;
    std::shared_ptr<core::assets::IAssetProvider> assetProvider_;
    std::shared_ptr<const platform::Localization> localization_;
    bool reachedMaxReputation_ = false;
    float lastReputationAmount_ = 0;
};

}  // namespace salon::ui::hud
