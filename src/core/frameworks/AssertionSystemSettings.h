#pragma once

namespace core::frameworks {

// Editor-set values of the assertion system.
struct AssertionSystemSettings {
    bool ShowPopupOnError = true;  // kept for the settings asset; nothing reads it
    bool SendAnalyticOnError = true;
};

}  // namespace core::frameworks
