/*
 * Declares the board that presents one employee, together with the services it works with. Refresh
 * pulls its input from the menu controller, and callers pass no employee in. The layout Refs are
 * public and named in Describe, while the selected tile and its bonuses are private state that
 * Refresh replaces. Services have to be injected before Refresh can find a selection, because the
 * way to the menu leads through the controller.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/BaseWidget.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "salon/ui/widgets/hearts/HeartsDisplayerWidget.h"

namespace core::assets {
// Names are enough for the service types, since this header only holds them in shared pointers.
// The source file includes the full definitions.
class IAssetProvider;
}
namespace platform {
class Localization;
}
namespace salon::game {
class VeskoGameStaticModel;
}
namespace salon::rules {
class EmployeesBonusService;
class ICurrencyService;
class IEmployeesSystem;
struct VeskoBonusStaticModel;
}  // namespace salon::rules

namespace salon::ui::menus::staff {

// Named only, because the header reaches both through a weak pointer, a Ref or a plain pointer.
class StaffMenuController;
class StaffTileWidget;

// The page of the employee selected in the staff panel: portrait, name, hearts level, description, what the
// next story chapter still needs, and the employee's bonuses; with an empty chair selected, an invitation to
// assign someone instead. With no staff tile selected it keeps what it showed.
class StaffInfoBoardWidget : public platform::Cloneable<StaffInfoBoardWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "StaffInfoBoardWidget";
    // Shown in place of the real name while the employee is locked. It is looked up in the same
    // sheet as the real names.
    static constexpr const char* UNKNOWN_CHARACTER_NAME = "UNKNOWN_CHARACTER_NAME";
    static constexpr const char* UNKNOWN_CHARACTER_DESC = "UNKNOWN_CHARACTER_DESC";
    static constexpr const char* AVAILABLE_CHAPTER_KEY = "UI_STAFF_CHAPTER_AVAILABLE";
    static constexpr const char* NO_AVAILABLE_CHAPTER_KEY = "UI_STAFF_NO_MORE_CHAPTER_AVAILABLE";
    // Takes one value, the number of hearts still missing. The two keys below take one value as
    // well.
    static constexpr const char* MISSING_HEARTS_KEY = "UI_STAFF_MISSING_HEARTS";
    static constexpr const char* REPUTATION_NEEDED = "UI_STAFF_REPUTATION_NEEDED";
    static constexpr const char* CLIENTS_NEEDED = "UI_STAFF_CLIENTS_NEEDED";
    // Appended to iconName, while the two suffixes below are appended to the lowercased
    // localization key.
    static constexpr const char* SILHOUETTE_SUFFIX = "_selected";
    static constexpr const char* BASE_SUFFIX = "_base";
    static constexpr const char* FACE_SUFFIX = "_happy";
    template <class V>
    void Describe(V& v) {
        // Each name string is bound to its field by hand and is independent of the C++ name, so
        // renaming a field leaves the string as it is.
        v("_characterImageBase", characterImageBase);
        v("_characterImageFace", characterImageFace);
        v("_characterName", characterName);
        v("_characterLevel", characterLevel);
        v("_characterPlot", characterPlot);
        v("_nextChapterStatusLabel", nextChapterStatusLabel);
        v("_nextChapterStatusMaxLabel", nextChapterStatusMaxLabel);
        v("_regularStatLabel", regularStatLabel);
        v("_regularStatValue", regularStatValue);
        v("_extraStatLabel", extraStatLabel);
        v("_extraStatValue", extraStatValue);
        v("_levelingGroup", levelingGroup);
        v("_maxLevelGroup", maxLevelGroup);
        v("_storyArcFinishedLabel", storyArcFinishedLabel);
        v("_nextChapter", nextChapter);
        v("_nextChapterMax", nextChapterMax);
        v("_contentCharacterSelected", contentCharacterSelected);
        v("_contentAssignCharacter", contentAssignCharacter);
        v("_heartsDisplayerWidget", heartsDisplayerWidget);
    }

    platform::Ref<platform::ui::Image> characterImageBase;
    platform::Ref<platform::ui::Image> characterImageFace;
    platform::Ref<platform::ui::Text> characterName;
    platform::Ref<platform::ui::Text> characterLevel;
    platform::Ref<platform::ui::Text> characterPlot;
    // Both status labels receive the same text. They exist twice so that the layout can place one
    // in each of two groups.
    platform::Ref<platform::ui::Text> nextChapterStatusLabel;
    platform::Ref<platform::ui::Text> nextChapterStatusMaxLabel;
    platform::Ref<platform::ui::Text> regularStatLabel;
    platform::Ref<platform::ui::Text> regularStatValue;
    // This row is switched on and off as a whole: label and value are always shown or hidden
    // together.
    platform::Ref<platform::ui::Text> extraStatLabel;
    platform::Ref<platform::ui::Text> extraStatValue;
    // levelingGroup and nextChapter are active below the maximum hearts level, maxLevelGroup at
    // it.
    platform::Ref<platform::GameObject> levelingGroup;
    platform::Ref<platform::GameObject> maxLevelGroup;
    // Active when no unplayed story is left. nextChapterMax is its exact opposite.
    platform::Ref<platform::GameObject> storyArcFinishedLabel;
    platform::Ref<platform::GameObject> nextChapter;
    platform::Ref<platform::GameObject> nextChapterMax;
    // The next two are opposites: one of them is active after each Refresh.
    platform::Ref<platform::GameObject> contentCharacterSelected;
    platform::Ref<platform::GameObject> contentAssignCharacter;
    platform::Ref<widgets::HeartsDisplayerWidget> heartsDisplayerWidget;

    StaffInfoBoardWidget() = default;
    StaffInfoBoardWidget(const StaffInfoBoardWidget& other);

    void Inject(platform::DiContainer& container) override;
    // Passed as one aggregate so that a service can be added without changing the signature of
    // InjectServices. The order of the fields matters to the designated initializers in Inject.
    struct Services {
        std::shared_ptr<core::assets::IAssetProvider> assets;
        std::shared_ptr<rules::IEmployeesSystem> employees;
        std::shared_ptr<rules::ICurrencyService> currency;
        std::shared_ptr<rules::EmployeesBonusService> bonuses;
        std::shared_ptr<game::VeskoGameStaticModel> gameData;
        std::shared_ptr<platform::Localization> localization;
        // Held weakly: the controller reaches this board through its view.
        std::weak_ptr<StaffMenuController> controller;
    };
    // Replaces the whole set at once, so a service left out of the argument becomes null here,
    // even if an earlier call had set it.
    void InjectServices(Services services) { services_ = std::move(services); }

    // Safe to call with nothing selected: only the switch between the two contents and the stored
    // selection are updated then.
    void Refresh();

    // The selection as of the last Refresh, not the live one of the menu. It is null when there
    // was none or the tile no longer exists.
    [[nodiscard]] StaffTileWidget* EmployeeSelected() const { return employeeSelected_.Get(); }
    // Refers to the member list, which the next Refresh of a selected employee refills. Copy it to
    // keep it longer.
    [[nodiscard]] const std::vector<std::shared_ptr<const rules::VeskoBonusStaticModel>>& EmployeeBonuses()
        const {
        return employeeBonuses_;
    }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

  private:
    // Does not depend on employeeSelected_, unlike the private setters below.
    void SetContext();
    void CollectBonuses();
    void SetPortraitImage();
    void SetName();
    void SetLevel();
    void SetPlot();
    void SetChapterInfo();
    void SetStatsInfo();
    void SetStatValues(const platform::Ref<platform::ui::Text>& label,
                       const platform::Ref<platform::ui::Text>& value,
                       const std::shared_ptr<const rules::VeskoBonusStaticModel>& bonus) const;
    // Both getters search employeeBonuses_, so CollectBonuses has to run first. The index is a
    // position in the id list of the employee's record.
    [[nodiscard]] std::shared_ptr<const rules::VeskoBonusStaticModel> GetBasicBonus(int index) const;
    [[nodiscard]] std::shared_ptr<const rules::VeskoBonusStaticModel> GetExtraBonus(int index) const;
    [[nodiscard]] std::string Text(std::string_view key, std::string_view sheet) const;

    Services services_;
    // A Ref and not a pointer, because the tiles belong to the staff panel and can go away between
    // two refreshes.
    platform::Ref<StaffTileWidget> employeeSelected_;
    std::vector<std::shared_ptr<const rules::VeskoBonusStaticModel>> employeeBonuses_;
};

}  // namespace salon::ui::menus::staff
