/*
 * Declares the widget that plays a card's level gain, together with the services it draws on. The
 * public references are the parts set up from outside and carried over to clones, while the
 * private fields hold the state of the current card. Refresh replaces that state and starts the
 * sequences, and PostHide or disposal ends them. Initialize is expected before the first Refresh,
 * since it passes on to the hearts widget.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/ui/BaseWidget.h"
#include "platform/engine/InjectedService.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Text.h"
#include "salon/ui/menus/staff/EmployeeBonusLookup.h"
#include "salon/ui/widgets/hearts/HeartsDisplayerWidget.h"

namespace core::audio {
class ISoundService;
}
namespace platform {
class Localization;
}
namespace salon::game {
class VeskoGameStaticModel;
}
namespace salon::rules {
class EmployeesBonusService;
class IStorySystem;
struct VeskoPeopleStaticModel;
}  // namespace salon::rules

namespace salon::ui::menus::gacha {

// The name, level, hearts and bonuses of the card shown on the card-pack result screen. It starts at the
// level before the pack and steps up one level a second to the level after it: the values swell, change with
// a level-up sound and settle, while the hearts row does the same beside them.
class GachaCardInfoWidget : public platform::Cloneable<GachaCardInfoWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "GachaCardInfoWidget";
    // Each half of a level step: swelling, then settling.
    static constexpr float ANIM_DURATION = 0.5f;
    // Peak size of the level and bonus values, reached just before the text changes.
    static constexpr float kLabelsScale = 1.5f;
    static constexpr float kHeartsScale = 1.2f;
    // Compared with the employee's id; a match selects two basic bonuses and skips the story
    // condition.
    static constexpr const char* MAIN_CHARACTER_ID = "MAINCHARACTER_ZEDQUARLOW";
    // Passes each outside reference to the visitor under a fixed name. The names are keys, so
    // renaming a field does not require changing its string.
    template <class V>
    void Describe(V& v) {
        v("_nameLabel", nameLabel);
        v("_levelValue", levelValue);
        v("_regularStatLabel", regularStatLabel);
        v("_regularStatValue", regularStatValue);
        v("_extraStatLabel", extraStatLabel);
        v("_extraStatValue", extraStatValue);
        v("_heartsDisplayerWidget", heartsDisplayerWidget);
        v("_maxLevelHeart", maxLevelHeart);
    }

    platform::Ref<platform::ui::Text> nameLabel;
    platform::Ref<platform::ui::Text> levelValue;
    platform::Ref<platform::ui::Text> regularStatLabel;
    platform::Ref<platform::ui::Text> regularStatValue;
    platform::Ref<platform::ui::Text> extraStatLabel;
    platform::Ref<platform::ui::Text> extraStatValue;
    platform::Ref<widgets::HeartsDisplayerWidget> heartsDisplayerWidget;
    platform::Ref<platform::GameObject> maxLevelHeart;

    GachaCardInfoWidget() = default;
    // Copies only the described references. Services, employee, levels and sequences start empty,
    // so a clone needs its own injection and cannot kill the animation of the widget it came from.
    GachaCardInfoWidget(const GachaCardInfoWidget& other)
        : Cloneable(other),
          nameLabel(other.nameLabel),
          levelValue(other.levelValue),
          regularStatLabel(other.regularStatLabel),
          regularStatValue(other.regularStatValue),
          extraStatLabel(other.extraStatLabel),
          extraStatValue(other.extraStatValue),
          heartsDisplayerWidget(other.heartsDisplayerWidget),
          maxLevelHeart(other.maxLevelHeart) {}

    void Inject(platform::DiContainer& container) override;
    // Any of these may be null; the widget then leaves out or replaces what that service would
    // have supplied.
    struct Services {
        std::shared_ptr<rules::IStorySystem> stories;
        std::shared_ptr<core::audio::ISoundService> sounds;
        std::shared_ptr<game::VeskoGameStaticModel> gameData;
        std::shared_ptr<rules::EmployeesBonusService> bonuses;
        std::shared_ptr<platform::Localization> localization;
    };
    void InjectServices(Services services) { services_ = std::move(services); }

    // Shows the employee at `previousLevel` and animates it up to `currentLevel`, one level a second.
    void Refresh(std::shared_ptr<const rules::VeskoPeopleStaticModel> employeeStaticModel, int previousLevel,
                 int currentLevel);
    // Stops the running animations where they are.
    void PostHide();

    // The levels passed to the last Refresh. They do not move while the animation runs, so neither
    // tells which level is on screen at the moment.
    [[nodiscard]] int PreviousLevel() const { return previousLevel_; }
    [[nodiscard]] int CurrentLevel() const { return currentLevel_; }
    // Stays empty when no game data was available at the last Refresh.
    [[nodiscard]] const staff::EmployeeBonusLookup::Bonuses& EmployeeBonuses() const {
        return employeeBonuses_;
    }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    // The widget listens to no events of its own; Continue is handled by the menu.
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

  private:
    [[nodiscard]] bool IsMainCharacter() const;
    [[nodiscard]] bool HasUnplayedStory() const;
    void SetLevelText(int level);
    void SetStatsInfo(int employeeLevel);
    void SetStatValues(const platform::Ref<platform::ui::Text>& label,
                       const platform::Ref<platform::ui::Text>& value,
                       const staff::EmployeeBonusLookup::Bonus& bonus, int employeeLevel) const;
    void PlayLabelsAnimation();
    void PlayHeartsAnimation();
    void StopSequences();
    [[nodiscard]] std::string Text(std::string_view key, std::string_view sheet) const;

    Services services_;
    // Null until the first Refresh, and again after a Refresh with null; SetStatsInfo and the id
    // checks allow for that.
    std::shared_ptr<const rules::VeskoPeopleStaticModel> employee_;
    staff::EmployeeBonusLookup::Bonuses employeeBonuses_;
    int previousLevel_ = 0;
    int currentLevel_ = 0;
    // Kept only so that StopSequences can kill them. They are null when no level was gained, and
    // may still point to a sequence that has finished.
    platform::tween::SequencePtr labelsSequence_;
    platform::tween::SequencePtr heartsSequence_;
    platform::InjectedService<platform::tween::TweenManager> tweens_;
};

}  // namespace salon::ui::menus::gacha
