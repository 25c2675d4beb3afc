/*
 * Routes calls to one of two buses, or to both in turn when publishing. The null checks in the
 * forwarding methods make calls after Dispose, or with a null local bus, end with an empty
 * subscription or no effect. Handler lists live in the buses, not here.
 */
#include "core/messaging/MessageBusController.h"

#include <utility>

#include "core/messaging/MessageBus.h"

namespace core::messaging {

// The global bus is new for each controller, so two controllers never share global subscribers
// even when given the same local bus.
MessageBusController::MessageBusController(std::shared_ptr<IMessageBus> localBus)
    : globalBus_(std::make_shared<MessageBus>()), localBus_(std::move(localBus)) {}

platform::Subscription MessageBusController::SubscribeHandler(std::type_index type,
                                                              const ErasedHandler& handler) {
    return localBus_ ? localBus_->SubscribeHandler(type, handler) : platform::Subscription();
}

void MessageBusController::UnSubscribeHandler(std::type_index type, const ErasedHandler& handler) {
    if (localBus_) localBus_->UnSubscribeHandler(type, handler);
}

void MessageBusController::NotifyHandlers(std::type_index type, const IMessageBusEvent& data) {
    // Hold both buses for the whole delivery: a handler may dispose the facade.
    const auto global = globalBus_;
    const auto local = localBus_;
    if (global) global->NotifyHandlers(type, data);
    if (local) local->NotifyHandlers(type, data);
}

platform::Subscription MessageBusController::SubscribeGlobalHandler(std::type_index type,
                                                                    const ErasedHandler& handler) {
    return globalBus_ ? globalBus_->SubscribeHandler(type, handler) : platform::Subscription();
}

void MessageBusController::UnSubscribeGlobalHandler(std::type_index type, const ErasedHandler& handler) {
    if (globalBus_) globalBus_->UnSubscribeHandler(type, handler);
}

void MessageBusController::ClearLocalBus() {
    // The pointer is kept, so later calls still reach the local bus; a MessageBus accepts new
    // subscriptions after Dispose.
    if (localBus_) localBus_->Dispose();
}

void MessageBusController::Dispose() {
    if (globalBus_) globalBus_->Dispose();
    if (localBus_) localBus_->Dispose();
    // The null pointers turn later calls into no-ops, while a delivery under way keeps its own
    // references.
    globalBus_.reset();
    localBus_.reset();
}

}  // namespace core::messaging
