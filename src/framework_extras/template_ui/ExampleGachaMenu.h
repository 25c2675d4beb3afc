#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "core/ui/Menu.h"
#include "data/records/gacha/GachaPrizesModel.h"
#include "data/records/gacha/GachaType.h"
#include "framework_extras/template_ui/CharacterGachaView.h"
#include "framework_extras/template_ui/IconGachaView.h"
#include "platform/camera/SceneCamera.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/objects/Transform.h"
#include "platform/ui/RectTransform.h"

namespace framework_extras::template_ui {

// The example screen of one gacha result: resource prizes as icons in a grid, a character prize as a
// model in front of a preview camera that runs only while the menu is shown. Hiding destroys the views.
class ExampleGachaMenu : public platform::Cloneable<ExampleGachaMenu, core::ui::Menu> {
  public:
    using Prize = data::records::gacha::GachaPrizesModel;

    platform::Ref<platform::ui::RectTransform> iconsGrid_;
    platform::Ref<platform::SceneCamera> previewCamera_;
    platform::Ref<platform::GameObject> characterPlaceHolder_;
    platform::Ref<IconGachaView> iconGachaView_;
    platform::Ref<CharacterGachaView> characterGachaView_;

    // Each prize in order gets the view of its type; a type without a view is skipped.
    void AssociatePrizes(const std::vector<Prize>& prizes);

    const std::vector<platform::Ref<platform::GameObject>>& iconsCreated() const { return iconsCreated_; }
    const platform::Ref<platform::GameObject>& createdCharacter() const { return createdCharacter_; }

    static constexpr std::string_view kTypeName = "ExampleGachaMenu";
    template <class V>
    void Describe(V& v) {
        Menu::Describe(v);
        v("_iconsGrid", iconsGrid_);
        v("_previewCamera", previewCamera_);
        v("_characterPlaceHolder", characterPlaceHolder_);
        v("_iconGachaView", iconGachaView_);
        v("_characterGachaView", characterGachaView_);
    }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    void PreShow() override;
    platform::tween::SequencePtr ShowInternal() override;
    platform::tween::SequencePtr HideInternal() override;
    void PostHide() override;
    void ShowInstantlyInternal() override;
    void HideInstantlyInternal() override;

  private:
    void CreateIconGachaView(const Prize& prize);
    void CreateCharacterGachaView(const Prize& prize);
    void SetCameraActive(bool active);
    void DestroyViews();

    std::map<data::records::gacha::GachaType, std::function<void(const Prize&)>> creationFunctions_;
    std::vector<platform::Ref<platform::GameObject>> iconsCreated_;
    platform::Ref<platform::GameObject> createdCharacter_;
    std::vector<platform::Ref<platform::GameObject>> charactersCreated_;
};

}  // namespace framework_extras::template_ui
