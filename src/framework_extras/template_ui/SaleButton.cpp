/*
 * Runs one purchase per click and shows its outcome on the button's own sprite. AssociateWith
 * gives the sale id and finds the button, OnClick hands the id to the sales system, and both
 * outcomes meet in Finish, which disables the button, swaps the sprite and announces the end on
 * the message bus.
 */
#include "framework_extras/template_ui/SaleButton.h"

#include "core/messaging/IMessageBus.h"
#include "platform/di/DiContainer.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/purchases/ISalesSystem.h"

namespace framework_extras::template_ui {

void SaleButton::Inject(platform::DiContainer& container) {
    // Both lookups may come back empty: without a sales system a click ends in the error sprite,
    // without a bus no event is sent.
    salesSystem_ = container.TryResolve<services::purchases::ISalesSystem>();
    messageBus_ = container.TryResolve<core::messaging::IMessageBus>();
}

void SaleButton::Awake() {
    const auto button = GetComponent<platform::ui::Button>().Get();
    if (!button) return;
    const auto self = platform::RefTo<SaleButton>(*this);
    click_ = button->onClick.AddListener([self] {
        if (const auto sale = self.Get()) sale->OnClick();
    });
}

void SaleButton::OnDestroy() { click_.Unsubscribe(); }

void SaleButton::AssociateWith(const std::string& saleId) {
    saleId_ = saleId;
    if (const auto label = label_.Get()) label->text = saleId;
    // Finish and Clean reach the button through this field, which is filled here and not in Awake.
    button_ = GetComponent<platform::ui::Button>();
    if (const auto button = button_.Get()) button->interactable = true;
}

void SaleButton::Clean() {
    if (const auto button = button_.Get()) button->interactable = true;
    if (const auto background = background_.Get()) background->sprite = normalSprite;
}

void SaleButton::OnClick() {
    // With no sale assigned the click is dropped: no sprite change and no event.
    if (saleId_.empty()) return;
    if (!salesSystem_) {
        Finish(errorSprite);
        return;
    }
    // The outcome may arrive after this object is destroyed, so both callbacks check the reference
    // before touching it.
    const auto self = platform::RefTo<SaleButton>(*this);
    salesSystem_->Purchase(
        saleId_,
        [self](data::calls::CallPurchaseSale&) {
            if (const auto sale = self.Get()) sale->Finish(sale->successSprite);
        },
        [self] {
            if (const auto sale = self.Get()) sale->Finish(sale->errorSprite);
        });
}

void SaleButton::Finish(const std::string& sprite) {
    if (const auto button = button_.Get()) button->interactable = false;
    if (const auto background = background_.Get()) background->sprite = sprite;
    // A copy of the bus: a handler may rebuild the list this button is on.
    if (const auto bus = messageBus_) bus->Notify(SaleCompletedEvent{});
}

}  // namespace framework_extras::template_ui
