/*
 * Mirrors the boosting system on the energy button by polling it from Tick. The slider and boost
 * image are written on each pass, while the sprite and interactability change only when the polled
 * state differs from the remembered one.
 */
#include "salon/ui/hud/widgets/BoostWidget.h"

#include "platform/di/DiContainer.h"
#include "platform/objects/GameObject.h"
#include "salon/rules/economy/boosting/IBoostingSystem.h"

namespace salon::ui::hud {

void BoostWidget::Inject(platform::DiContainer& container) {
    ButtonBase::Inject(container);
    boostingSystem_ = container.TryResolve<rules::IBoostingSystem>();
}

void BoostWidget::InitializeInternal() {
    if (!boostingSystem_) return;
    energyBonusIsActive_ = boostingSystem_->BonusActivated();
    boostCanBeActivated_ = boostingSystem_->CanBeActivated();
}

void BoostWidget::Tick(float deltaTime) {
    (void)deltaTime;
    RefreshSlider();
    RefreshImages();
}

void BoostWidget::RefreshSlider() {
    auto* slider = staminaSlider.Get();
    if (!slider || !boostingSystem_) return;
    const float max = boostingSystem_->MaxEnergy();
    // Energy of 30 out of 120 gives 0.25; a maximum of zero shows an empty slider instead of
    // dividing by zero.
    slider->SetValue(max > 0 ? boostingSystem_->CurrentEnergy() / max : 0.0f);
}

void BoostWidget::RefreshImages() {
    if (!boostingSystem_) return;
    if (auto* image = staminaImage.Get()) image->SetActive(boostingSystem_->IsActive());
    const bool bonus = boostingSystem_->BonusActivated();
    if (bonus != energyBonusIsActive_) {
        energyBonusIsActive_ = bonus;
        if (auto* background = background_.Get())
            background->sprite = bonus ? goldButtonSprite : normalButtonSprite;
        if (auto* slider = staminaSlider.Get()) {
            if (const auto object = slider->gameObject()) object->SetActive(!bonus);
        }
    }
    // Interactability is left alone during the bonus. Since boostCanBeActivated_ keeps its old
    // value meanwhile, a change made during the bonus is applied on the first refresh after it
    // ends.
    if (bonus) return;
    const bool canBeActivated = boostingSystem_->CanBeActivated();
    if (canBeActivated != boostCanBeActivated_) {
        boostCanBeActivated_ = canBeActivated;
        SetInteractable(canBeActivated);
    }
}

}  // namespace salon::ui::hud
