#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Text resources by path relative to the assets root (the build's SALON_ASSETS_DIR unless set).
class Resources {
  public:
    // The file at root/path; when there is none, the first of path + ".json", ".txt", ".bytes".
    // None when missing; none and a warning when the path would leave the assets root.
    static std::optional<std::string> LoadText(std::string_view path);
    static bool Exists(std::string_view path);
    // The names (without extension) of the files directly in a folder, sorted; empty for a missing folder
    // and, with a warning, for one outside the assets root.
    static std::vector<std::string> ListFolder(std::string_view folder);

    static std::filesystem::path Root();
    // Overrides the root for this run (tests point it at their fixtures).
    static void SetRoot(std::filesystem::path root);

  private:
    static std::optional<std::filesystem::path> Locate(std::string_view path);
};

}  // namespace platform
