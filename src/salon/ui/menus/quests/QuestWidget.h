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
#include "platform/ui/Text.h"

namespace core::assets {
class IAssetProvider;
}
namespace modules::quests {
class QuestController;
}
namespace platform {
class Localization;
}
namespace salon::game {
class VeskoQuestStaticModel;
}

namespace salon::ui::menus::quests {

class IQuestMenuEventsListener;

// One quest of the quests menu: its description with zone names filled in, its progress as done over
// target while in progress, its first reward, and the claim button once completed.
class QuestWidget : public platform::Cloneable<QuestWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "QuestWidget";
    static constexpr const char* COMPLETE_QUEST_ICON = "icon_missions";
    static constexpr const char* UNCOMPLETE_QUEST_ICON = "icon_missions_unchecked";
    static constexpr const char* GEMS_RESOURCE_ID = "gems";
    static constexpr const char* GEMS_ICON = "icon_gems_outline";
    static constexpr const char* MONEY_ICON = "icon_money";
    static constexpr const char* GEMS_COLOR = "#C94711";
    static constexpr const char* MONEY_COLOR = "#1AA557";
    static constexpr const char* PROGRESS_COLOR_OPEN = "<color=#0088E0>";
    static constexpr const char* PROGRESS_COLOR_CLOSE = "</color>";

    platform::Ref<platform::ui::Image> progressIcon;
    platform::Ref<platform::ui::Text> description;
    platform::Ref<platform::ui::Image> rewardIcon;
    platform::Ref<platform::ui::Text> rewardAmount;
    platform::Ref<platform::GameObject> counter;
    platform::Ref<platform::ui::Text> counterLabel;
    platform::Ref<core::ui::ButtonBase> claimButton;

    template <class V>
    void Describe(V& v) {
        v("_progressIcon", progressIcon);
        v("_description", description);
        v("_rewardIcon", rewardIcon);
        v("_rewardAmount", rewardAmount);
        v("_counter", counter);
        v("_counterLabel", counterLabel);
        v("_claimButton", claimButton);
    }

    QuestWidget() = default;
    // Settings only: a copy shows no quest and has no services.
    QuestWidget(const QuestWidget& other);

    void Inject(platform::DiContainer& container) override;
    void InjectDependencies(std::shared_ptr<core::assets::IAssetProvider> assets,
                            std::shared_ptr<IQuestMenuEventsListener> listener,
                            std::shared_ptr<const platform::Localization> localization);

    void SetData(std::shared_ptr<const game::VeskoQuestStaticModel> definition,
                 std::shared_ptr<modules::quests::QuestController> controller);
    [[nodiscard]] const std::shared_ptr<modules::quests::QuestController>& Controller() const {
        return questController_;
    }

    // The description of a definition: its text in the sheet "QUESTS" with the goal and the zone names of
    // its format fields.
    [[nodiscard]] static std::string DescriptionText(const platform::Localization* localization,
                                                     const game::VeskoQuestStaticModel& definition);
    // The localised name of a zone id; an id ending in "_n" names the n-th zone of its kind.
    [[nodiscard]] static std::string ZoneName(const platform::Localization* localization,
                                              const std::string& id);
    // The first "done/target" entry with the done amount highlighted; empty when there is none.
    [[nodiscard]] static std::string ProgressText(const platform::Localization* localization,
                                                  const std::string& visualProgress);

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

  private:
    void OnClaimButtonClicked();

    std::shared_ptr<core::assets::IAssetProvider> assets_;
    std::shared_ptr<IQuestMenuEventsListener> listener_;
    std::shared_ptr<const platform::Localization> localization_;
    std::shared_ptr<modules::quests::QuestController> questController_;
    platform::SubscriptionSlot claimClick_;
};

}  // namespace salon::ui::menus::quests
