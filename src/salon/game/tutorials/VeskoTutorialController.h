/*
 * Declares the shared base of the tutorial controllers and one final class per tutorial, each
 * stating its own start and completion rule. The base supplies defaults (start allowed, not
 * completed) and protected helpers for story tests, machine variables and the main menu check.
 * Rules that need just a main chapter are written inline, while those that ask other systems live
 * in the source file. Inject must come before any rule is asked, since the rules read the pointers
 * it fills.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "modules/tutorials/TutorialController.h"

namespace core::ui {
class UISystem;
}
namespace data::account {
class UserModel;
}
namespace modules::people::Primary {
class IPeopleSystem;
}
namespace modules::timedjobs::Primary {
class ITimedJobsSystem;
}
namespace modules::zones::Primary {
class IZonesSystem;
}
namespace salon::rules {
class IEmployeesSystem;
class IMarketingService;
class IStylesSystem;
class IStorySystem;
}  // namespace salon::rules

namespace salon::game {
class IDialogService;
}

namespace salon::game::tutorials {

// The base of the game's tutorial controllers: its story tests and the setters of machine variables.
class VeskoTutorialController : public modules::tutorials::TutorialController {
  public:
    // Has to match the ids the story system knows: with a wrong prefix the main chapter tests
    // would answer false without any log.
    static constexpr std::string_view MAIN_STORY_KEY = "MAIN_CHAPTER_";
    // Used both to find the scene object for the machine and to find the upgrades that complete
    // the upgrade tutorial.
    static constexpr std::string_view CHAIR_ID = "B_CHAIR_CUT_1";
    // The variable name under which a machine receives the chair, kept apart from the zone id so
    // that either can change alone.
    static constexpr std::string_view CHAIR_FSM_ID = "Chair";

    using TutorialController::TutorialController;

    // The module's services and the game's systems; each may be missing.
    void Inject(platform::DiContainer& container);

    // The default for tutorials whose machine needs nothing from the game; the cast only quiets
    // the unused parameter warning.
    void SetVariables(core::fsm::IFsm* fsm) override { (void)fsm; }
    // Each concrete class below replaces this, so the default matters only for a new controller
    // that states no start rule.
    [[nodiscard]] bool ShouldStart() override { return true; }
    // False means that the game state alone does not mark the tutorial as done.
    [[nodiscard]] bool ShouldBeCompleted() override { return false; }

  protected:
    // While it runs, the account record says a tutorial runs: the idle restart waits for it.
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

    // A missing story counts as neither played nor unlocked.
    [[nodiscard]] bool IsStoryPlayed(const std::string& storyId) const;
    [[nodiscard]] bool IsStoryUnlocked(const std::string& storyId) const;
    [[nodiscard]] bool IsMainChapterPlayed(int chapter) const;
    [[nodiscard]] bool IsMainChapterUnlocked(int chapter) const;

    // Each refuses (false) a missing machine or an empty name; the text also an empty value.
    bool SetFsmString(core::fsm::IFsm* fsm, std::string_view name, std::string_view value) const;
    bool SetFsmBool(core::fsm::IFsm* fsm, std::string_view name, bool value) const;
    bool SetFsmInt(core::fsm::IFsm* fsm, std::string_view name, int value) const;
    bool SetFsmFloat(core::fsm::IFsm* fsm, std::string_view name, float value) const;
    // The zone's view object, or its zoom point's; the zone id names the variable when the name is empty.
    void SetZoneReference(core::fsm::IFsm* fsm, const std::string& zoneId, std::string name);
    // No menu open and the dialog box not visible.
    [[nodiscard]] bool IsOnMainMenu() const;

    std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem_;
    std::shared_ptr<modules::people::Primary::IPeopleSystem> peopleSystem_;
    std::shared_ptr<rules::IStorySystem> storySystem_;
    // A Ref and not a shared pointer: it has to be locked before use and may come back empty.
    platform::Ref<core::ui::UISystem> uiSystem_;
    std::shared_ptr<IDialogService> dialogService_;
    std::shared_ptr<modules::timedjobs::Primary::ITimedJobsSystem> timedJobsSystem_;
    std::shared_ptr<rules::IEmployeesSystem> employeesSystem_;
    std::shared_ptr<rules::IMarketingService> marketingService_;
    std::shared_ptr<rules::IStylesSystem> stylesSystem_;
    // Written as well as read from here: its isTutorialRunning flag follows the subscribe and
    // unsubscribe calls.
    std::shared_ptr<data::account::UserModel> userModel_;
};

// The nine controllers carry the names the tutorial registry and the records use.
// NOLINTNEXTLINE(readability-identifier-naming)
class Intro_TutorialController final : public VeskoTutorialController {
  public:
    using VeskoTutorialController::VeskoTutorialController;
    // Once chapter 2 is played too, both rules answer true, so a true start rule alone does not
    // show that the tutorial is still needed.
    [[nodiscard]] bool ShouldStart() override { return IsMainChapterPlayed(1); }
    [[nodiscard]] bool ShouldBeCompleted() override { return IsMainChapterPlayed(2); }
};

// NOLINTNEXTLINE(readability-identifier-naming)
class Story_TutorialController final : public VeskoTutorialController {
  public:
    using VeskoTutorialController::VeskoTutorialController;
    // Asks for unlocked and not played, because playing chapter 2 is what completes this tutorial.
    [[nodiscard]] bool ShouldStart() override { return IsMainChapterUnlocked(2); }
    [[nodiscard]] bool ShouldBeCompleted() override { return IsMainChapterPlayed(2); }
};

// NOLINTNEXTLINE(readability-identifier-naming)
class Upgrade_TutorialController final : public VeskoTutorialController {
  public:
    // The comparison is "at least", so a chair already past level 10 also counts as completed.
    static constexpr int CHAIR_TARGET_LEVEL = 10;
    static constexpr std::string_view SCROLL_RECT_HAIRCUTS_FSM_ID = "SCROLL_RECT_HAIRCUTS";
    using VeskoTutorialController::VeskoTutorialController;
    void SetVariables(core::fsm::IFsm* fsm) override;
    [[nodiscard]] bool ShouldStart() override { return IsMainChapterPlayed(2); }
    [[nodiscard]] bool ShouldBeCompleted() override;
};

// NOLINTNEXTLINE(readability-identifier-naming)
class Gacha_TutorialController final : public VeskoTutorialController {
  public:
    using VeskoTutorialController::VeskoTutorialController;
    // Chapter 6 opens this tutorial, while its completion counts working employees and ignores
    // chapters.
    [[nodiscard]] bool ShouldStart() override { return IsMainChapterPlayed(6); }
    [[nodiscard]] bool ShouldBeCompleted() override;
};

// NOLINTNEXTLINE(readability-identifier-naming)
class Energy_TutorialController final : public VeskoTutorialController {
  public:
    using VeskoTutorialController::VeskoTutorialController;
    void SetVariables(core::fsm::IFsm* fsm) override;
    [[nodiscard]] bool ShouldStart() override;
    // No game state ends this tutorial, not even the finish of the job that allowed it to start.
    [[nodiscard]] bool ShouldBeCompleted() override { return false; }
};

// NOLINTNEXTLINE(readability-identifier-naming)
class Style_TutorialController final : public VeskoTutorialController {
  public:
    // The zone id names a carpet while the machine knows the object as "Door"; the two meet only
    // in SetVariables, so check both names when changing one.
    static constexpr std::string_view DOOR_ID = "B_RECEPTION_CARPET";
    static constexpr std::string_view DOOR_FSM_ID = "Door";
    using VeskoTutorialController::VeskoTutorialController;
    void SetVariables(core::fsm::IFsm* fsm) override;
    [[nodiscard]] bool ShouldStart() override { return IsMainChapterPlayed(7); }
    [[nodiscard]] bool ShouldBeCompleted() override { return false; }
};

// NOLINTNEXTLINE(readability-identifier-naming)
class MiniGame_TutorialController final : public VeskoTutorialController {
  public:
    // The published cost and both rules refer to this one style, so changing the key moves all
    // three together.
    static constexpr std::string_view HAIR_KEY = "STYLE_HAIR_02";
    // Carries a whole number, as the cost is rounded before it is written.
    static constexpr std::string_view MONEY_FSM_ID = "MoneyToLevelUpStyle";
    static constexpr std::string_view SCROLL_RECT_HAIR_STYLES_FSM_ID = "SCROLL_RECT_HAIR_STYLES";
    using VeskoTutorialController::VeskoTutorialController;
    void SetVariables(core::fsm::IFsm* fsm) override;
    [[nodiscard]] bool ShouldStart() override;
    [[nodiscard]] bool ShouldBeCompleted() override;
};

// NOLINTNEXTLINE(readability-identifier-naming)
class SideStory_TutorialController final : public VeskoTutorialController {
  public:
    using VeskoTutorialController::VeskoTutorialController;
    // The story id is put together at run time from an enum name, so a text search for the full
    // key will not lead here.
    [[nodiscard]] bool ShouldStart() override;
    [[nodiscard]] bool ShouldBeCompleted() override;
};

// NOLINTNEXTLINE(readability-identifier-naming)
class Marketing_TutorialController final : public VeskoTutorialController {
  public:
    using VeskoTutorialController::VeskoTutorialController;
    // Start and completion read the same service state in opposite ways, so they cannot both be
    // true at one moment.
    [[nodiscard]] bool ShouldStart() override;
    [[nodiscard]] bool ShouldBeCompleted() override;
};

}  // namespace salon::game::tutorials
