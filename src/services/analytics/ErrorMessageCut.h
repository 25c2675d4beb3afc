#pragma once

#include <cstddef>

#include "core/analytics_events/ErrorEvent.h"

namespace services::analytics {

// The product-analytics service takes error messages of at most this many characters (UTF-8 code points).
inline constexpr std::size_t kMaxErrorMessageLength = 8192;

// Cuts a message longer than the limit to its first limit - 1 characters, never inside one; true when it
// cut.
bool CutErrorMessage(core::analytics_events::ErrorEvent& event);

}  // namespace services::analytics
