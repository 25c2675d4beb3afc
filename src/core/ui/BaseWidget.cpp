/*
 * Fixes the order of a widget's lifecycle and leaves the work to subclass hooks. Initialize runs
 * the subclass setup before subscribing, so listeners attach to a widget that is already set up.
 */
#include "core/ui/BaseWidget.h"

namespace core::ui {

void BaseWidget::Initialize() {
    TimeElapsed = 0;
    InitializeInternal();
    SubscribeToEvents();
}

void BaseWidget::SubscribeToEvents() {
    // Dropping the earlier listeners first keeps a repeated call from subscribing twice.
    if (isSubscribedToEvents_) UnSubscribeToEventsInternal();
    SubscribeToEventsInternal();
    isSubscribedToEvents_ = true;
}

void BaseWidget::UnSubscribeToEvents() {
    if (isSubscribedToEvents_) UnSubscribeToEventsInternal();
}

void BaseWidget::Dispose() {
    if (isSubscribedToEvents_) UnSubscribeToEventsInternal();
    DisposeInternal();
}

void BaseWidget::Tick(float deltaTime) {
    TimeElapsed += deltaTime;
    TickInternal(deltaTime);
}

}  // namespace core::ui
