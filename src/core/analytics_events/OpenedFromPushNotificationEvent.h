/*
 * Carries no data; the concrete type alone reports the opening.
 */
#pragma once

#include "core/analytics_events/IEvent.h"

namespace core::analytics_events {

class OpenedFromPushNotificationEvent : public Event<OpenedFromPushNotificationEvent> {};

}  // namespace core::analytics_events
