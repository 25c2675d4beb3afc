/*
 * Opens the statistics screen, keeps its figures current and reports its close. PreShow fills the
 * rows before the first second elapses; after that the message bus drives Refresh. Hiding the view
 * leads to OnViewHidden, which drops both subscriptions and then calls the listener.
 */
#include "salon/ui/menus/stats/StatsMenuController.h"

#include "core/messaging/IMessageBus.h"
#include "data/server/ServerTimeController.h"
#include "platform/di/DiContainer.h"
#include "salon/rules/economy/summary/IFinancialSummaryService.h"

namespace salon::ui::menus {

using SecondElapsedEvent = data::server::ServerTimeController::SecondElapsedEvent;

void StatsMenuController::Inject(platform::DiContainer& container) {
    MenuController::Inject(container);
    InjectServices(container.TryResolve<rules::IFinancialSummaryService>(),
                   container.TryResolve<core::messaging::IMessageBus>());
}

void StatsMenuController::Show(std::weak_ptr<IStatsMenuEventsListener> listener) {
    // Stored before the screen opens so that a hide finds it in place; a listener still waiting
    // from an earlier call is replaced and won't be told.
    listener_ = std::move(listener);
    ShowMenu();
}

void StatsMenuController::PreShow() {
    MenuController::PreShow();
    Refresh();
}

void StatsMenuController::Refresh() const {
    const auto view = menu.Get();
    if (!view) return;
    if (!financialSummaryService_) {
        // Without the service the rows show zeros rather than old figures.
        view->Refresh(nullptr, nullptr);
        return;
    }
    view->Refresh(financialSummaryService_->Current().get(), financialSummaryService_->LastDay().get());
}

void StatsMenuController::SubscribeToEventsInternal() {
    const auto self = std::static_pointer_cast<StatsMenuController>(shared_from_this());
    // The handlers capture a weak pointer, so the subscriptions, which the controller itself owns,
    // don't keep it alive.
    const std::weak_ptr<StatsMenuController> weak = self;
    if (const auto view = menu.Get())
        viewHidden_ = view->onHide.AddListener([weak](core::ui::Menu&) {
            if (const auto controller = weak.lock()) controller->OnViewHidden();
        });
    if (messageBus_)
        secondElapsed_ = messageBus_->Subscribe<SecondElapsedEvent>(
            core::messaging::MessageHandler<SecondElapsedEvent>([weak](const SecondElapsedEvent&) {
                if (const auto controller = weak.lock()) controller->Refresh();
            }));
}

// The hide handler stays until the view has hidden (or the next subscription replaces it).
void StatsMenuController::UnSubscribeToEventsInternal() { secondElapsed_.Unsubscribe(); }

void StatsMenuController::OnViewHidden() {
    // A screen its close button or the back key closed skips HideMenu: the second's handler ends here too.
    UnSubscribeToEvents();
    viewHidden_.Unsubscribe();
    const auto listener = listener_.lock();
    // Cleared before the call, so a listener that reopens the screen from OnMenuHide can register
    // again without its new registration being wiped.
    listener_.reset();
    if (listener) listener->OnMenuHide();
}

}  // namespace salon::ui::menus
