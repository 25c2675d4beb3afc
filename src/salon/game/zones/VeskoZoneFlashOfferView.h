#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/engine/InjectedService.h"
#include "platform/localization/Localization.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Text.h"
#include "salon/rules/zones/Secondary/IZoneFlashOfferView.h"

namespace salon::game::zones {

// The bubble over a zone that counts down its premium-style offer; its container grows in and shrinks away.
class VeskoZoneFlashOfferView : public platform::Cloneable<VeskoZoneFlashOfferView>,
                                public rules::Secondary::IZoneFlashOfferView {
  public:
    static constexpr std::string_view DESCRIPTION_KEY = "UI_PREMIUM_STYLE_OFFER";
    static constexpr std::string_view DESCRIPTION_SHEET = "UI";
    static constexpr float SCALE_DURATION = 0.2f;

    VeskoZoneFlashOfferView() = default;
    // The copy holds no offer and no pool.
    VeskoZoneFlashOfferView(const VeskoZoneFlashOfferView& other)
        : Cloneable(other),
          container(other.container),
          timerLabel(other.timerLabel),
          descriptionLabel(other.descriptionLabel),
          localization_(other.localization_) {}

    platform::Ref<platform::GameObject> container;
    platform::Ref<platform::ui::Text> timerLabel;
    platform::Ref<platform::ui::Text> descriptionLabel;

    void Inject(platform::DiContainer& di) override;

    [[nodiscard]] platform::Vector3 Position() const override;
    void SetPosition(const platform::Vector3& position) override;
    void Show(const std::shared_ptr<rules::FlashOfferController>& offer,
              const std::shared_ptr<rules::Secondary::IZoneFlashOfferViewsPool>& pool) override;
    void Hide() override;
    void Refresh() override;

    [[nodiscard]] const std::shared_ptr<rules::FlashOfferController>& FlashOffer() const {
        return flashOffer_;
    }
    // What the pool handed out for this view; given back to the pool once hidden.
    void SetPoolHandle(std::weak_ptr<rules::Secondary::IZoneFlashOfferView> handle) {
        poolHandle_ = std::move(handle);
    }

    static constexpr std::string_view kTypeName = "VeskoZoneFlashOfferView";
    template <class V>
    void Describe(V& v) {
        v("container", container);
        v("timerLabel", timerLabel);
        v("descriptionLabel", descriptionLabel);
    }

  private:
    // Scales the container; `onDone` runs when the tween completes, at once when nothing can be tweened.
    void ScaleTo(float scale, std::function<void()> onDone);

    std::shared_ptr<platform::Localization> localization_;
    std::shared_ptr<rules::FlashOfferController> flashOffer_;
    std::weak_ptr<rules::Secondary::IZoneFlashOfferViewsPool> parentPool_;
    std::weak_ptr<rules::Secondary::IZoneFlashOfferView> poolHandle_;
    platform::InjectedService<platform::tween::TweenManager> tweens_;
};

}  // namespace salon::game::zones
