#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/values/Vector4.h"

namespace platform::rendering {

// The global shader values: named floats and 4-vectors every shader can read. Floats and vectors are
// separate name spaces, as shaders declare them.
class ShaderGlobals {
  public:
    void SetGlobalFloat(std::string_view name, float value);
    void SetGlobalVector(std::string_view name, Vector4 value);
    // 0 and (0, 0, 0, 0) for a name never set.
    [[nodiscard]] float GetGlobalFloat(std::string_view name) const;
    [[nodiscard]] Vector4 GetGlobalVector(std::string_view name) const;
    [[nodiscard]] bool HasGlobalFloat(std::string_view name) const;
    [[nodiscard]] bool HasGlobalVector(std::string_view name) const;

  private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> vectors_;
};

}  // namespace platform::rendering
