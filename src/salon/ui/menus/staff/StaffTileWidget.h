#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/ui/BaseWidget.h"
#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/Image.h"
#include "platform/values/Color.h"

namespace core::assets {
class IAssetProvider;
}
namespace salon::rules {
class EmployeeController;
class IEmployeesSystem;
struct VeskoPeopleStaticModel;
}  // namespace salon::rules
namespace salon::rules::Secondary {
class IEmployeesActivationService;
}

namespace salon::ui::menus::staff {

class StaffMenuController;

// One tile of the staff menu: an empty chair of the at-work panel, or an employee of either panel, locked or
// unlocked. It shows the employee's portrait, its selection, whether it is at work or coming or leaving, and
// veils itself when choosing it would make an impossible assignment; a tap goes to the controller by state.
class StaffTileWidget : public platform::Cloneable<StaffTileWidget, core::ui::BaseWidget> {
  public:
    enum class eStaffTileState { None = 0, Empty = 1, Locked = 2, Unlocked = 3 };

    static constexpr std::string_view kTypeName = "StaffTileWidget";
    static constexpr const char* SELECTED_SUFFIX = "_selected";
    static constexpr const char* NAME = "StaffTileWidget";
    static constexpr const char* kMainCharacterId = "MAINCHARACTER_ZEDQUARLOW";
    template <class V>
    void Describe(V& v) {
        v("_staffTileButton", staffTileButton);
        v("_emptyCharacter", emptyCharacter);
        v("_outlineEmptyTile", outlineEmptyTile);
        v("_unlockedCharacter", unlockedCharacter);
        v("_outlineUnlockedTile", outlineUnlockedTile);
        v("_lockedCharacter", lockedCharacter);
        v("_atWorkSign", atWorkSign);
        v("_exchangeSign", exchangeSign);
        v("_notInteractableSign", notInteractableSign);
        v("_veil", veil);
        v("_unlockedCharacterImage", unlockedCharacterImage);
        v("_lockedCharacterImage", lockedCharacterImage);
        v("_unlockedCharacterBackgroundImage", unlockedCharacterBackgroundImage);
        v("_selectedColor", selectedColor);
        v("_unselectedColor", unselectedColor);
    }

    platform::Ref<core::ui::ButtonBase> staffTileButton;
    platform::Ref<platform::GameObject> emptyCharacter;
    platform::Ref<platform::GameObject> outlineEmptyTile;
    platform::Ref<platform::GameObject> unlockedCharacter;
    platform::Ref<platform::GameObject> outlineUnlockedTile;
    platform::Ref<platform::GameObject> lockedCharacter;
    platform::Ref<platform::GameObject> atWorkSign;
    platform::Ref<platform::GameObject> exchangeSign;
    platform::Ref<platform::GameObject> notInteractableSign;
    platform::Ref<platform::GameObject> veil;
    platform::Ref<platform::ui::Image> unlockedCharacterImage;
    platform::Ref<platform::ui::Image> lockedCharacterImage;
    platform::Ref<platform::ui::Image> unlockedCharacterBackgroundImage;
    platform::Color selectedColor = platform::Color::White();
    platform::Color unselectedColor = platform::Color::White();

    // None for an empty chair.
    std::shared_ptr<const rules::VeskoPeopleStaticModel> EmployeeStaticModel;
    bool IsTileFromWorkingPanel = false;
    bool IsSelected = false;

    StaffTileWidget() = default;
    StaffTileWidget(const StaffTileWidget& other);

    void Inject(platform::DiContainer& container) override;
    // The controller is held weakly: it reaches the tiles through its view.
    void InjectServices(std::weak_ptr<StaffMenuController> controller,
                        std::shared_ptr<rules::IEmployeesSystem> employees,
                        std::shared_ptr<rules::Secondary::IEmployeesActivationService> activation,
                        std::shared_ptr<core::assets::IAssetProvider> assets);

    // Takes the record and the panel, names the object after its place among its siblings, then the
    // widget's initialisation (which hooks the button once).
    void Initialize(std::shared_ptr<const rules::VeskoPeopleStaticModel> employeeStaticModel,
                    bool isTileFromAtWorkPanel);
    void Refresh();
    void OnTileButtonClicked();

    [[nodiscard]] eStaffTileState TileState() const { return tileState_; }
    [[nodiscard]] bool IsMainChacracter() const;
    [[nodiscard]] bool IsUnlocked() const;
    // The working employee of the tile's record, in any work area; none when it does not work.
    [[nodiscard]] std::shared_ptr<rules::EmployeeController> EmployeeController() const;
    [[nodiscard]] bool IsAtWork() const;
    // Waiting to come in, or sent away and still walking out.
    [[nodiscard]] bool IsGoingToExchange() const;
    // A staff tile of the employee in the at-work panel's selected chair.
    [[nodiscard]] bool IsEmployeeSelectedInWorkingPanel() const;
    [[nodiscard]] std::string PortraitIconSprite() const;
    [[nodiscard]] bool Interactable() const;

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

  private:
    void CheckTileState();
    void CheckTileInteractable();
    void SetCharacterImage();
    void SetOutline();
    [[nodiscard]] const StaffTileWidget* SelectedChair() const;
    [[nodiscard]] bool IsEmployeeAtWorkInShownArea() const;

    std::shared_ptr<rules::IEmployeesSystem> employees_;
    std::shared_ptr<rules::Secondary::IEmployeesActivationService> activation_;
    std::shared_ptr<core::assets::IAssetProvider> assets_;
    std::weak_ptr<StaffMenuController> controller_;
    platform::SubscriptionSlot click_;
    eStaffTileState tileState_ = eStaffTileState::None;
};

}  // namespace salon::ui::menus::staff
