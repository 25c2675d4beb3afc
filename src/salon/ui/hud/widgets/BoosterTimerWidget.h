/*
 * Declares a HUD widget that combines a SlidingTab with two label groups, one for each kind of
 * countdown. The rules systems come in through Inject or InjectDependencies, the scene references
 * through Describe. The two multiplier handlers and Check are public, while the lifecycle and tick
 * hooks are protected overrides of the base widget. The outcome is kept in three flags that
 * callers can read but not set.
 */
#pragma once

#include <memory>
#include <string_view>

#include "core/ui/BaseWidget.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "salon/ui/hud/widgets/SlidingTab.h"

namespace salon::rules {
// Forward declarations are enough here because the members hold these types only through
// shared_ptr. Code that calls into them needs their full headers.
class IBoostingSystem;
class IProfitsMultiplierSystem;
class ProfitsMultiplierController;
}  // namespace salon::rules

namespace salon::ui::hud {

// The tab of the running countdowns: the reputation multiplier's and the energy bonus's. It slides in from
// the right while either runs and out once neither does.
class BoosterTimerWidget : public platform::Cloneable<BoosterTimerWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "BoosterTimerWidget";
    static constexpr const char* REPUTATION_MULTIPLIER = "REPUTATION_MULTIPLIER";

    // A reference added here must also go into Describe and the copy constructor, which both list
    // these fields by hand.
    platform::Ref<platform::ui::CanvasGroup> containerTabGroup;
    platform::Ref<platform::GameObject> reputationGroup;
    platform::Ref<platform::GameObject> energyGroup;
    platform::Ref<platform::ui::Text> reputationLabel;
    platform::Ref<platform::ui::Text> energyLabel;

    // The visitor gets every field by reference, so it can fill it as well as read it. The key
    // carries a leading underscore that the member name lacks.
    template <class V>
    void Describe(V& v) {
        v("_containerTabGroup", containerTabGroup);
        v("_reputationGroup", reputationGroup);
        v("_energyGroup", energyGroup);
        v("_reputationLabel", reputationLabel);
        v("_energyLabel", energyLabel);
    }

    BoosterTimerWidget() = default;
    // Takes over the scene references only. The systems, the slide and the flags keep their
    // defaults, so a copy starts with its tab out and no countdown marked as running, and needs
    // its own injection.
    BoosterTimerWidget(const BoosterTimerWidget& other)
        : Cloneable(other),
          containerTabGroup(other.containerTabGroup),
          reputationGroup(other.reputationGroup),
          energyGroup(other.energyGroup),
          reputationLabel(other.reputationLabel),
          energyLabel(other.energyLabel) {}

    void Inject(platform::DiContainer& container) override;
    void InjectDependencies(std::shared_ptr<rules::IProfitsMultiplierSystem> profitsMultiplierSystem,
                            std::shared_ptr<rules::IBoostingSystem> boostingSystem);

    void OnReputationMultiplierActivated();
    void OnReputationMultiplierDeactivated();
    // Shows the groups of the running countdowns and slides the tab to match.
    void Check();
    [[nodiscard]] bool ReputationTimerIsActive() const { return reputationTimerIsActive_; }
    [[nodiscard]] bool EnergyTimerIsActive() const { return energyTimerIsActive_; }
    [[nodiscard]] bool TabIsIn() const { return tabIsIn_; }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    void TickInternal(float deltaTime) override;

  private:
    std::shared_ptr<rules::IProfitsMultiplierSystem> profitsMultiplierSystem_;
    std::shared_ptr<rules::IBoostingSystem> boostingSystem_;
    std::shared_ptr<rules::ProfitsMultiplierController> reputationMultiplier_;
    SlidingTab tab_;
    // Like the two timer flags below, starts false and is not carried over to a copy.
    bool tabIsIn_ = false;
    bool reputationTimerIsActive_ = false;
    bool energyTimerIsActive_ = false;
};

}  // namespace salon::ui::hud
