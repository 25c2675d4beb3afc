#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform::rendering {

// An image a camera renders into. Headless it holds no pixels, only the passes that produced it, so the
// effects on a camera can be checked.
class RenderTexture {
  public:
    explicit RenderTexture(std::string name = {}) : name_(std::move(name)) {}

    [[nodiscard]] const std::string& name() const { return name_; }
    // Pixels across and up.
    int width = 256;
    int height = 256;
    // The full-screen passes applied, first first: each the name of the material drawn with.
    [[nodiscard]] const std::vector<std::string>& passes() const { return passes_; }
    void SetPasses(std::vector<std::string> passes) { passes_ = std::move(passes); }

  private:
    std::string name_;
    std::vector<std::string> passes_;
};

}  // namespace platform::rendering
