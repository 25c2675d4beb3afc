#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/messaging/IMessageBusEvent.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace core::messaging {
class IMessageBus;
}
namespace services::purchases {
class ISalesSystem;
}

namespace framework_extras::template_ui {

// One sale of the example sales screen: shows the sale's id and buys it on a click of the button on its
// own object, turning to the success or error sprite by the outcome. The button stays dead until the next
// Clean.
class SaleButton : public platform::Cloneable<SaleButton> {
  public:
    // Published on the local bus after every purchase, successful or not.
    struct SaleCompletedEvent : core::messaging::IMessageBusEvent {};

    platform::Ref<platform::ui::Image> background_;
    platform::Ref<platform::ui::Text> label_;
    std::string normalSprite;
    std::string successSprite;
    std::string errorSprite;

    const std::string& SaleId() const { return saleId_; }
    void SetSaleId(std::string id) { saleId_ = std::move(id); }

    void AssociateWith(const std::string& saleId);
    void Clean();
    void OnClick();

    void Inject(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "SaleButton";
    template <class V>
    void Describe(V& v) {
        v("_background", background_);
        v("_label", label_);
        v("normalSprite", normalSprite);
        v("successSprite", successSprite);
        v("errorSprite", errorSprite);
    }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Finish(const std::string& sprite);

    std::shared_ptr<services::purchases::ISalesSystem> salesSystem_;
    std::shared_ptr<core::messaging::IMessageBus> messageBus_;
    platform::Ref<platform::ui::Button> button_;
    std::string saleId_;
    platform::SubscriptionSlot click_;  // the button's click, heard while this exists
};

}  // namespace framework_extras::template_ui
