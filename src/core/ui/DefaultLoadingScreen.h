#pragma once

#include <string>
#include <string_view>

#include "core/ui/LoadingScreen.h"
#include "platform/objects/Cloneable.h"

namespace core::ui {

// The framework's stock loading screen: the base behaviour under its own type name.
class DefaultLoadingScreen : public platform::Cloneable<DefaultLoadingScreen, LoadingScreen> {
  public:
    static constexpr std::string_view kTypeName = "DefaultLoadingScreen";
};

}  // namespace core::ui
