#pragma once

#include <functional>
#include <string>

#include "platform/localization/Localization.h"

namespace core {

// Native alert boxes: an empty layer. The texts are looked up, but no box is shown and the callback never
// runs; each show writes the engine warning "ShowAlert".
class NativeAlert {
  public:
    using ButtonCallback = std::function<void(int button)>;

    static void ShowDisconnectionAlert(const platform::Localization& localization,
                                       const ButtonCallback& buttonCallback);
    static void ShowQuitAlert(const platform::Localization& localization,
                              const ButtonCallback& buttonCallback);

    static void ShowAlert(const std::string& alertTitle, const std::string& alertMessage,
                          const std::string& alertButton, const ButtonCallback& buttonCallback);
    static void ShowAlert(const std::string& alertTitle, const std::string& alertMessage,
                          const std::string& acceptButton, const std::string& cancelButton,
                          const ButtonCallback& buttonCallback);
    static void ClearAlertCallback(const ButtonCallback& buttonCallback);
};

}  // namespace core
