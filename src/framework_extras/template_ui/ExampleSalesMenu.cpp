/*
 * Keeps a list of pooled buttons in step with the sales in the warehouse. Inject fetches the
 * warehouse and the message bus, initialisation prepares the pool, and while subscribed a
 * SaleCompletedEvent leads to RefreshSalesButtons. That method reuses, adds or releases buttons by
 * sale id, and buttons go back to the pool through Release. After a refresh, buttons_ holds the
 * buttons in use, in warehouse order.
 */
#include "framework_extras/template_ui/ExampleSalesMenu.h"

#include <algorithm>
#include <string>

#include "core/messaging/IMessageBus.h"
#include "core/pools/ObjectPool.h"
#include "core/ui/UIAnimations.h"
#include "data/gamedata/IWarehouse.h"
#include "data/records/sales/ISale.h"
#include "data/records/sales/SaleDynamicModel.h"
#include "platform/di/DiContainer.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace framework_extras::template_ui {

using core::ui::UIAnimations;

void ExampleSalesMenu::Inject(platform::DiContainer& container) {
    core::ui::Menu::Inject(container);
    warehouse_ = container.TryResolve<data::gamedata::IWarehouse<data::records::sales::ISale>>();
    messageBus_ = container.TryResolve<core::messaging::IMessageBus>();
}

void ExampleSalesMenu::InitializeInternal() {
    if (const auto pool = saleButtonPool_.Get()) pool->Initialize();
}

void ExampleSalesMenu::SubscribeToEventsInternal() {
    if (!messageBus_) return;
    // The handler is given a weak pointer, so this pointer does not keep the menu alive.
    // shared_from_this needs the menu to be owned by a shared_ptr already and throws otherwise.
    const std::weak_ptr<ExampleSalesMenu> self =
        std::static_pointer_cast<ExampleSalesMenu>(shared_from_this());
    subscription_ = messageBus_->Subscribe<SaleButton::SaleCompletedEvent>(
        core::messaging::MessageHandler<SaleButton::SaleCompletedEvent>(self,
                                                                        &ExampleSalesMenu::OnSaleCompleted));
}

void ExampleSalesMenu::UnSubscribeToEventsInternal() { subscription_.Unsubscribe(); }

// The event's content is not needed, because the refresh compares the buttons with the whole
// warehouse.
void ExampleSalesMenu::OnSaleCompleted(const SaleButton::SaleCompletedEvent&) { RefreshSalesButtons(false); }

void ExampleSalesMenu::Release(const platform::Ref<SaleButton>& button) {
    const auto shown = button.Get();
    if (!shown) return;
    // Clean comes before Free, because a freed object may be handed out again by the pool.
    shown->Clean();
    if (const auto pool = saleButtonPool_.Get()) pool->Free(shown->gameObject());
}

void ExampleSalesMenu::RefreshSalesButtons(bool removePrevious) {
    std::vector<platform::Ref<SaleButton>> previous;
    // Swapping leaves buttons_ empty to be refilled, while previous holds what has not been
    // matched yet. With buttons for A and B and a warehouse of B and C, and removePrevious false,
    // B moves over, C gets a new button and A is left to be released.
    previous.swap(buttons_);
    // Empty references go first, since the search below dereferences each button without a check.
    std::erase_if(previous, [](const platform::Ref<SaleButton>& button) { return !button; });
    if (removePrevious) {
        for (const auto& button : previous) Release(button);
        previous.clear();
    }
    const auto pool = saleButtonPool_.Get();
    if (warehouse_) {
        for (const auto& sale : *warehouse_) {
            if (!sale) continue;
            const auto record = sale->Data();
            const std::string id = record ? record->id.value_or("") : std::string();
            const auto kept = std::find_if(previous.begin(), previous.end(),
                                           [&id](const auto& button) { return button->SaleId() == id; });
            if (kept != previous.end()) {
                // Copied before the erase, which invalidates kept. Erasing also means that one
                // button serves at most one sale and escapes the release at the end.
                buttons_.push_back(*kept);
                previous.erase(kept);
                continue;
            }
            // Without a pool the kept buttons still carry over; only new sales go without a
            // button.
            if (!pool) continue;
            const auto object = pool->Provide().Get();
            if (!object) continue;
            const auto button = object->GetComponent<SaleButton>();
            if (!button) continue;
            object->transform().SetLocalScale(platform::Vector3::One());
            button->AssociateWith(id);
            object->SetParent(
                salesContainer_ ? salesContainer_->gameObject() : platform::Ref<platform::GameObject>(),
                false);
            buttons_.push_back(button);
        }
    }
    // Buttons of sales that left the warehouse.
    for (const auto& button : previous) Release(button);
}

platform::tween::SequencePtr ExampleSalesMenu::ShowInternal() {
    return UIAnimations::AppearVertical(canvasGroup_, -200, 0, 0.2f);
}

platform::tween::SequencePtr ExampleSalesMenu::HideInternal() {
    return UIAnimations::DisappearVertical(canvasGroup_, 0, -200, 0.2f);
}

void ExampleSalesMenu::ShowInstantlyInternal() {
    if (const auto group = canvasGroup_.Get()) group->alpha = 1;
}

void ExampleSalesMenu::HideInstantlyInternal() {
    if (const auto group = canvasGroup_.Get()) group->alpha = 0;
}

}  // namespace framework_extras::template_ui
