/*
 * Declares a menu that presents one booster at a time and the data it needs for that. Widget
 * references are settings that Describe binds and a copy keeps, whereas the services, the booster
 * and the subscriptions belong to one instance. Services have to be injected and a booster set
 * before Refresh can fill the popup. The string constants are the pieces from which Refresh builds
 * asset names and text keys, so they have to agree with the names used in the assets and the text
 * sheet.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "salon/ui/framework/VeskoMenu.h"
#include "salon/ui/menus/booster/NoAdsOfferWidget.h"
#include "salon/ui/widgets/video/VideoButtonWidget.h"

namespace core::assets {
class IAssetProvider;
}
namespace core {
class IColorLibrary;
}
namespace platform {
class Localization;
}
namespace salon::rules {
class IVideoService;
class VideoBoosterController;
}  // namespace salon::rules

namespace salon::ui::menus::booster {

class IBoosterPopupEventsListener;

// The popup of a video booster on offer: its picture, its texts and its reward; watching the video claims
// it, cancelling dismisses it, and the no-ads pack may be offered inside.
class BoosterPopup : public platform::Cloneable<BoosterPopup, framework::VeskoMenu> {
  public:
    static constexpr std::string_view kTypeName = "BoosterPopup";
    static constexpr const char* ICON_SUFFIX = "_icon";
    static constexpr const char* COLOR_SUFFIX = "_color";
    static constexpr const char* KEY_PREFIX = "UI_";
    static constexpr const char* TITLE_SUFFIX = "_TITLE";
    static constexpr const char* SUBTITLE_SUFFIX = "_SUBTITLE";
    static constexpr const char* DESCRIPTION_SUFFIX = "_DESCRIPTION";
    // This and the next two are compared with the record's type by exact, case-sensitive match. A
    // type that matches none of them is shown as a plain number with a plus sign.
    static constexpr const char* HAPPY_CLIENTS = "HAPPY_CLIENTS";
    static constexpr const char* REPUTATION_CURRENCY = "REPUTATION_CURRENCY";
    static constexpr const char* STAMINA_BONUS = "STAMINA_BONUS";
    // Handed to the video button when it is initialized.
    static constexpr const char* VIDEO_CONTEXT = "BoostersPopUp";
    // The sheet in which Text looks up each key.
    static constexpr const char* TEXT_SHEET = "UI";

    platform::Ref<platform::ui::Image> boosterImage;
    platform::Ref<platform::ui::Image> incomeImage;
    platform::Ref<platform::ui::Text> titleLabel;
    platform::Ref<platform::ui::Text> subtitleLabel;
    platform::Ref<platform::ui::Text> descriptionLabel;
    platform::Ref<platform::ui::Text> incomeLabel;
    platform::Ref<core::ui::ButtonBase> cancelButton;
    platform::Ref<widgets::VideoButtonWidget> videoButton;
    platform::Ref<NoAdsOfferWidget> noAdsOfferWidget;

    // The base menu describes its own fields first. A widget reference added to this class needs a
    // line here to be bound and one in the copy constructor to survive cloning.
    template <class V>
    void Describe(V& v) {
        VeskoMenu::Describe(v);
        v("_boosterImage", boosterImage);
        v("_incomeImage", incomeImage);
        v("_titleLabel", titleLabel);
        v("_subtitleLabel", subtitleLabel);
        v("_descriptionLabel", descriptionLabel);
        v("_incomeLabel", incomeLabel);
        v("_cancelButton", cancelButton);
        v("_videoButton", videoButton);
        v("_noAdsOfferWidget", noAdsOfferWidget);
    }

    BoosterPopup() = default;
    // Copies the widget references only. The copy has null services, no booster and no
    // subscriptions, so it needs its own injection and SetData before Refresh has something to
    // show.
    BoosterPopup(const BoosterPopup& other)
        : Cloneable(other),
          boosterImage(other.boosterImage),
          incomeImage(other.incomeImage),
          titleLabel(other.titleLabel),
          subtitleLabel(other.subtitleLabel),
          descriptionLabel(other.descriptionLabel),
          incomeLabel(other.incomeLabel),
          cancelButton(other.cancelButton),
          videoButton(other.videoButton),
          noAdsOfferWidget(other.noAdsOfferWidget) {}

    void Inject(platform::DiContainer& container) override;
    // Inject fills this with designated initialisers, which C++ requires in declaration order.
    // Moving a field here means moving it there as well, or the code stops compiling.
    struct Services {
        std::shared_ptr<IBoosterPopupEventsListener> listener;
        std::shared_ptr<core::assets::IAssetProvider> assetProvider;
        std::shared_ptr<core::IColorLibrary> colorLibrary;
        std::shared_ptr<const platform::Localization> localization;
        std::shared_ptr<rules::IVideoService> videoService;
    };
    // Replaces the whole set at once: a service left out of the argument becomes null, even if it
    // was set before.
    void InjectServices(Services services) { services_ = std::move(services); }

    // Only stores the booster; the widgets change at the next Refresh. Null is accepted and clears
    // it, after which Refresh logs an error and leaves the popup as it is.
    void SetData(std::shared_ptr<rules::VideoBoosterController> booster) { booster_ = std::move(booster); }
    // Refers to the member itself, so a reference kept by the caller shows the new booster after
    // another SetData. Copy the pointer to hold on to the old one.
    [[nodiscard]] const std::shared_ptr<rules::VideoBoosterController>& Booster() const { return booster_; }
    // Images, then texts, then the no-ads offer.
    void Refresh();

    // The reward text: "+" and the amount (x 100 and "%" for happy clients), or a clock for the
    // reputation and stamina boosters' seconds.
    [[nodiscard]] static std::string IncomeText(const platform::Localization* localization,
                                                const std::string& type, float rewardAmount);

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

  private:
    [[nodiscard]] std::string Text(const std::string& key) const;

    Services services_;
    // Shared ownership keeps the booster alive for as long as the popup refers to it.
    std::shared_ptr<rules::VideoBoosterController> booster_;
    // The callbacks behind these four slots capture this popup, so they must be released before it
    // is destroyed.
    platform::SubscriptionSlot cancelClick_;
    platform::SubscriptionSlot videoWatched_;
    platform::SubscriptionSlot videoCanceled_;
    platform::SubscriptionSlot videoError_;
};

}  // namespace salon::ui::menus::booster
