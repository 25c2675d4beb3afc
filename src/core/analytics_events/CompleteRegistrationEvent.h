/*
 * Carries no data; the concrete type alone reports a completed registration.
 */
#pragma once

#include "core/analytics_events/IEvent.h"

namespace core::analytics_events {

class CompleteRegistrationEvent : public Event<CompleteRegistrationEvent> {};

}  // namespace core::analytics_events
