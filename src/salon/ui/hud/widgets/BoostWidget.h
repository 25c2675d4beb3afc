#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Slider.h"

namespace salon::rules {
class IBoostingSystem;
}

namespace salon::ui::hud {

// The energy button: its slider shows the energy left, its boost image shows while a boost runs, and while
// the energy bonus runs it turns gold and hides the slider. A tap is one boost (the HUD handles it).
class BoostWidget : public platform::Cloneable<BoostWidget, core::ui::ButtonBase> {
  public:
    static constexpr std::string_view kTypeName = "BoostWidget";

    std::string normalButtonSprite;
    std::string goldButtonSprite;
    platform::Ref<platform::ui::Slider> staminaSlider;
    platform::Ref<platform::GameObject> staminaImage;

    template <class V>
    void Describe(V& v) {
        ButtonBase::Describe(v);
        v("_normalButtonSprite", normalButtonSprite);
        v("_goldButtonSprite", goldButtonSprite);
        v("_staminaSlider", staminaSlider);
        v("_staminaImage", staminaImage);
    }

    BoostWidget() = default;
    BoostWidget(const BoostWidget& other)
        : Cloneable(other),
          normalButtonSprite(other.normalButtonSprite),
          goldButtonSprite(other.goldButtonSprite),
          staminaSlider(other.staminaSlider),
          staminaImage(other.staminaImage) {}

    void Inject(platform::DiContainer& container) override;
    void InjectBoosting(std::shared_ptr<rules::IBoostingSystem> boostingSystem) {
        boostingSystem_ = std::move(boostingSystem);
    }

    void Tick(float deltaTime);
    void RefreshSlider();
    void RefreshImages();
    [[nodiscard]] bool EnergyBonusIsActive() const { return energyBonusIsActive_; }

  protected:
    // The last applied states start at what the services say now, so the authored look stands.
    void InitializeInternal() override;

  private:
    std::shared_ptr<rules::IBoostingSystem> boostingSystem_;
    bool energyBonusIsActive_ = false;
    bool boostCanBeActivated_ = false;
};

}  // namespace salon::ui::hud
