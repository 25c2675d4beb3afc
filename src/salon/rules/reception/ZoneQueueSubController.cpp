/*
 * Wraps a module queue whose life is tied to a bound view: BindView creates it and UnbindView
 * closes and drops it. Without a view the other calls do nothing, so callers need not check first.
 * The condition is asked only when an open queue holds someone.
 */
#include "salon/rules/reception/ZoneQueueSubController.h"

#include <utility>

namespace salon::rules {

// A null condition is replaced by the default one, so TryToDequeue can call it without a test.
ZoneQueueSubController::ZoneQueueSubController(
    VeskoZoneController& zone, ZoneTimersSettings timerSettings,
    std::shared_ptr<IZoneQueueConditionsController> queueConditions)
    : VeskoZoneSubController(zone),
      timerSettings_(timerSettings),
      queueConditions_(queueConditions ? std::move(queueConditions)
                                       : std::make_shared<DefaultZoneQueueConditionsController>()) {}

void ZoneQueueSubController::BindView(const platform::Ref<modules::queue::Secondary::IQueueView>& queueView) {
    auto* view = queueView.Get();
    if (!view) return;
    // Any earlier queue is closed and dropped before the new one is made; a null view has already
    // returned and leaves it in place.
    UnbindView();
    view_ = queueView;
    // The view knows its places, and so its capacity, once initialised.
    view->Initialize();
    modules::queue::QueueModel model(view->Capacity(), timerSettings_.waitBaseTime);
    queueController = std::make_shared<modules::queue::QueueController>(std::move(model), queueView);
}

void ZoneQueueSubController::UnbindView() {
    if (queueController) {
        queueController->Close();
        queueController->Dispose();
        queueController.reset();
    }
    view_.Reset();
}

void ZoneQueueSubController::Open() {
    if (queueController) queueController->Open();
}

void ZoneQueueSubController::Close() {
    if (queueController) queueController->Close();
}

bool ZoneQueueSubController::TryToEnqueue(const ElementPtr& element) {
    if (!queueController || !queueController->IsOpen() || queueController->IsFull() ||
        queueController->IsEnqueued(element))
        return false;
    return queueController->Enqueue(element);
}

// Remove alone leaves the others where they stand, so AdvanceQueue follows to close the gap.
void ZoneQueueSubController::TryToRemove(const ElementPtr& element) {
    if (!queueController || !queueController->IsEnqueued(element)) return;
    queueController->Remove(element);
    queueController->AdvanceQueue();
}

// At most one head leaves per call: with three queued and the condition true, one comes out and
// two move up, even if more places are free.
void ZoneQueueSubController::TryToDequeue() {
    if (!IsWorking() || !queueConditions_->ShouldDequeue()) return;
    const bool cameOut = queueController->Dequeue() != nullptr;
    // The head's callback may have unbound the queue.
    if (cameOut && queueController) queueController->AdvanceQueue();
}

void ZoneQueueSubController::Tick(float deltaTime) {
    if (IsWorking()) queueController->Tick(deltaTime);
}

}  // namespace salon::rules
