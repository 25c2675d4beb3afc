/*
 * Shows countdowns for the reputation multiplier and the energy bonus in a tab that is out only
 * while one of them runs. The multiplier is announced through the activated and deactivated calls,
 * whereas the energy bonus is discovered and ended by TickInternal. Both routes set a flag and
 * call Check, which shows the matching groups and asks the tab to slide.
 */
#include "salon/ui/hud/widgets/BoosterTimerWidget.h"

#include "core/formatting/IntExtensions.h"
#include "platform/di/DiContainer.h"
#include "platform/objects/GameObject.h"
#include "salon/rules/economy/boosting/IBoostingSystem.h"
#include "salon/rules/economy/multipliers/IProfitsMultiplierSystem.h"
#include "salon/rules/economy/multipliers/ProfitsMultiplierController.h"

namespace salon::ui::hud {

namespace {

// The argument is a count of seconds.
std::string MinutesToSeconds(int seconds) {
    return core::IntExtensions::ToCronometer(seconds, core::TIME_UNIT::SECOND, core::TIME_UNIT::MINUTE);
}

}  // namespace

void BoosterTimerWidget::Inject(platform::DiContainer& container) {
    InjectDependencies(container.TryResolve<rules::IProfitsMultiplierSystem>(),
                       container.TryResolve<rules::IBoostingSystem>());
}

void BoosterTimerWidget::InjectDependencies(
    std::shared_ptr<rules::IProfitsMultiplierSystem> profitsMultiplierSystem,
    std::shared_ptr<rules::IBoostingSystem> boostingSystem) {
    profitsMultiplierSystem_ = std::move(profitsMultiplierSystem);
    boostingSystem_ = std::move(boostingSystem);
}

void BoosterTimerWidget::InitializeInternal() {
    tab_.Place(containerTabGroup, SlidingTab::Edge::Right, true);
}

void BoosterTimerWidget::DisposeInternal() {
    tab_.Forget();
    tabIsIn_ = false;
    reputationTimerIsActive_ = false;
    energyTimerIsActive_ = false;
    if (auto* group = containerTabGroup.Get()) group->alpha = 0;
}

void BoosterTimerWidget::OnReputationMultiplierActivated() {
    reputationMultiplier_ =
        profitsMultiplierSystem_ ? profitsMultiplierSystem_->Find(REPUTATION_MULTIPLIER) : nullptr;
    // The flag follows the call, not the lookup: if no multiplier was found the group still shows,
    // and the tick leaves its label untouched.
    reputationTimerIsActive_ = true;
    Check();
}

void BoosterTimerWidget::OnReputationMultiplierDeactivated() {
    reputationMultiplier_.reset();
    reputationTimerIsActive_ = false;
    Check();
}

void BoosterTimerWidget::Check() {
    if (auto* group = reputationGroup.Get()) group->SetActive(reputationTimerIsActive_);
    if (auto* group = energyGroup.Get()) group->SetActive(energyTimerIsActive_);
    const bool anyRunning = reputationTimerIsActive_ || energyTimerIsActive_;
    if (anyRunning && !tabIsIn_) {
        // tabIsIn_ changes only when the slide is accepted. If the last timer ends during the
        // slide in, SlideOut is refused, tabIsIn_ stays true, and the mismatch makes the tick try
        // again.
        if (tab_.SlideIn()) tabIsIn_ = true;
    } else if (!anyRunning && tabIsIn_) {
        if (tab_.SlideOut()) tabIsIn_ = false;
    }
}

void BoosterTimerWidget::TickInternal(float deltaTime) {
    (void)deltaTime;
    if (reputationTimerIsActive_ && reputationMultiplier_) {
        // The cast drops any fraction, so 59.9 counts as 59 seconds.
        if (auto* label = reputationLabel.Get())
            label->text = MinutesToSeconds(static_cast<int>(reputationMultiplier_->Delay()));
    }
    if (boostingSystem_ && energyTimerIsActive_) {
        const int remaining = boostingSystem_->BonusRemainingTime();
        if (remaining > 0) {
            if (auto* label = energyLabel.Get()) label->text = MinutesToSeconds(remaining);
        } else {
            // Clearing the flag before Check lets the group hide and, if the reputation timer is
            // not running either, the tab slide out.
            energyTimerIsActive_ = false;
            Check();
        }
    } else if (boostingSystem_ && boostingSystem_->BonusActivated()) {
        // The label gets its first time on the next tick, when the branch above runs.
        energyTimerIsActive_ = true;
        Check();
    }
    // A slide refused while the previous one ran is asked for again once it has ended.
    const bool anyRunning = reputationTimerIsActive_ || energyTimerIsActive_;
    // Waiting for the slide to end avoids calling Check on every tick of a slide that would refuse
    // it anyway.
    if (anyRunning != tabIsIn_ && !tab_.IsSliding()) Check();
}

}  // namespace salon::ui::hud
