#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Text.h"
#include "salon/ui/framework/VeskoMenu.h"

namespace salon::ui::framework {

class ILoadingPopupEventsListener;

// The blocking popup shown while a server call, a purchase or a video runs. Its flow closes it when the
// operation ends; the back key does not, so the player cannot act while the call is still under way.
class LoadingPopup : public platform::Cloneable<LoadingPopup, VeskoMenu> {
  public:
    static constexpr std::string_view kTypeName = "LoadingPopup";
    // Set on the scene object.
    platform::Ref<platform::ui::Text> titleLabel;
    platform::Ref<platform::ui::Text> descriptionLabel;
    template <class V>
    void Describe(V& v) {
        VeskoMenu::Describe(v);
        v("_titleLabel", titleLabel);
        v("_descriptionLabel", descriptionLabel);
    }

    LoadingPopup() = default;
    LoadingPopup(const LoadingPopup& other) = default;

    void SetTexts(const std::string& title, const std::string& description);
    // Ignored: the flow that opened the popup hides it.
    void OnAndroidBackButtonClicked() override;

    void Inject(platform::DiContainer& container) override;

  private:
    std::shared_ptr<ILoadingPopupEventsListener> listener_;
};

}  // namespace salon::ui::framework
