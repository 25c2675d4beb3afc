/*
 * Finds and reads files below one process-wide assets root. Paths are checked by StaysInside
 * before they are joined to the root, and Locate then tries the exact name and the known
 * extensions. LoadText and Exists both go through Locate, while ListFolder makes the same check
 * itself.
 */
#include "platform/assets/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/log/Log.h"

namespace platform {

namespace {

std::filesystem::path& RootSlot() {
    static std::filesystem::path root = SALON_ASSETS_DIR;
    return root;
}

// True when `relative` stays inside the root: no absolute path, no ".." climbing above it.
bool StaysInside(const std::filesystem::path& relative) {
    // An empty path is refused, so the root folder itself is named by ".". The root name and root
    // directory tests catch Windows forms such as "C:x" that is_absolute lets through.
    if (relative.empty() || relative.is_absolute() || relative.has_root_name() ||
        relative.has_root_directory()) {
        return false;
    }
    int depth = 0;
    // Normalising first leaves surplus ".." parts at the front: "a/../b" becomes "b" and passes,
    // "a/../../b" becomes "../b" and drops the depth to -1.
    for (const auto& part : relative.lexically_normal()) {
        if (part == "..")
            --depth;
        else if (part != "." && !part.empty())
            ++depth;
        if (depth < 0) return false;
    }
    return true;
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload turns a file system failure into false instead of an exception.
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::filesystem::path Resources::Root() { return RootSlot(); }

void Resources::SetRoot(std::filesystem::path root) { RootSlot() = std::move(root); }

std::optional<std::filesystem::path> Resources::Locate(std::string_view path) {
    const std::filesystem::path relative{std::string(path)};
    if (!StaysInside(relative)) {
        Log::Warning("#Resources# Refused resource path outside the assets root: " + std::string(path));
        return std::nullopt;
    }
    const auto base = RootSlot() / relative;
    if (IsFile(base)) return base;
    for (const char* extension : {".json", ".txt", ".bytes"}) {
        auto candidate = base;
        // Appends rather than replaces, so "data.v1" is tried as "data.v1.json".
        candidate += extension;
        if (IsFile(candidate)) return candidate;
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path) { return Locate(path).has_value(); }

std::vector<std::string> Resources::ListFolder(std::string_view folder) {
    const std::filesystem::path relative{std::string(folder)};
    if (!StaysInside(relative)) {
        Log::Warning("#Resources# Refused resource path outside the assets root: " + std::string(folder));
        return {};
    }
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an end iterator and thus an empty
    // list.
    for (const auto& entry : std::filesystem::directory_iterator(RootSlot() / relative, error)) {
        if (entry.is_regular_file(error)) names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const auto file = Locate(path);
    if (!file) return std::nullopt;  // a missing resource is an ordinary answer; callers fall back
    // Binary mode keeps line endings and other bytes as stored.
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::Warning("#Resources# Cannot read " + file->string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace platform
