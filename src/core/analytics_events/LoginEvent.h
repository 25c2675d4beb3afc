/*
 * Carries no data; the concrete type alone reports the login.
 */
#pragma once

#include "core/analytics_events/IEvent.h"

namespace core::analytics_events {

class LoginEvent : public Event<LoginEvent> {};

}  // namespace core::analytics_events
