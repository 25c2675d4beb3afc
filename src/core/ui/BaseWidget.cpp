#include "core/ui/BaseWidget.h"

namespace core::ui {

void BaseWidget::Initialize() {
    TimeElapsed = 0;
    InitializeInternal();
    SubscribeToEvents();
}

void BaseWidget::SubscribeToEvents() {
    if (_isSubscribedToEvents) UnSubscribeToEventsInternal();
    SubscribeToEventsInternal();
    _isSubscribedToEvents = true;
}

void BaseWidget::UnSubscribeToEvents() {
    if (_isSubscribedToEvents) UnSubscribeToEventsInternal();
}

void BaseWidget::Dispose() {
    if (_isSubscribedToEvents) UnSubscribeToEventsInternal();
    DisposeInternal();
}

void BaseWidget::Tick(float deltaTime) {
    TimeElapsed += deltaTime;
    TickInternal(deltaTime);
}

}  // namespace core::ui
