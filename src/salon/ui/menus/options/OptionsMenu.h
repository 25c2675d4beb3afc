/*
 * Declares a screen that holds references to four widgets and forwards its own lifecycle to them.
 * The references are filled by name through Describe, and outside code reaches the widgets through
 * the accessors.
 */
#pragma once

#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "salon/ui/framework/VeskoMenu.h"
#include "salon/ui/menus/options/AudioSettingsWidget.h"
#include "salon/ui/menus/options/PlatformSignInWidget.h"
#include "salon/ui/menus/options/PurchaseWidget.h"
#include "salon/ui/menus/options/SupportWidget.h"

namespace salon::ui::menus {

// The options screen: the music and sound switches, the platform sign-in switch, restore purchases and
// support. It keeps no state: each time it opens, the switches show the services and the preference.
class OptionsMenu : public platform::Cloneable<OptionsMenu, framework::VeskoMenu> {
  public:
    static constexpr std::string_view kTypeName = "OptionsMenu";
    template <class V>
    void Describe(V& v) {
        // The base menu's fields are described first; leaving this call out would drop them from
        // the description.
        VeskoMenu::Describe(v);
        v("_platformSignInWidget", platformSignInWidget_);
        v("_audioSettingsWidget", audioSettingsWidget_);
        v("_purchaseWidget", purchaseWidget_);
        v("_supportWidget", supportWidget_);
    }

    OptionsMenu() = default;
    // The default copy is enough because the members added here are plain references, with no
    // subscriptions or services to leave behind as in AudioSettingsWidget.
    OptionsMenu(const OptionsMenu& other) = default;

    // These accessors return null when the reference has no object, so a caller must test the
    // result, as OptionsMenuController does before refreshing the sign-in switch.
    [[nodiscard]] PlatformSignInWidget* SignInWidget() const { return platformSignInWidget_.Get(); }
    [[nodiscard]] AudioSettingsWidget* AudioWidget() const { return audioSettingsWidget_.Get(); }
    [[nodiscard]] PurchaseWidget* Purchases() const { return purchaseWidget_.Get(); }
    [[nodiscard]] SupportWidget* Support() const { return supportWidget_.Get(); }

    void Refresh();

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;

  private:
    // The body is in the .cpp, so only code there can call this template.
    template <class Step>
    void EachWidget(Step&& step) const;

    platform::Ref<PlatformSignInWidget> platformSignInWidget_;
    platform::Ref<AudioSettingsWidget> audioSettingsWidget_;
    platform::Ref<PurchaseWidget> purchaseWidget_;
    platform::Ref<SupportWidget> supportWidget_;
};

}  // namespace salon::ui::menus
