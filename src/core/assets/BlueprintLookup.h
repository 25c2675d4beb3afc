#pragma once

#include <memory>
#include <string>

#include "platform/objects/Ref.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace core::assets {

// The lookup that loaders of object templates share: the path of a template under a folder, and the
// template read (once, then kept) through the scene manager of the world the copies go into.
class BlueprintLookup {
  public:
    // folder + "/" + name; an empty folder gives no leading slash, as resource paths are relative to the
    // assets root, and a folder ending in "/" gets no second one.
    [[nodiscard]] static std::string PathIn(const std::string& folder, const std::string& name);
    // The template at `path`; none when the container object is gone or no template is there.
    [[nodiscard]] static std::shared_ptr<platform::GameObject> Find(
        const platform::Ref<platform::GameObject>& container, const std::string& path);
    // The same, with "No blueprint found at path <path>" logged when there is none.
    [[nodiscard]] static std::shared_ptr<platform::GameObject> Load(
        const platform::Ref<platform::GameObject>& container, const std::string& path);
};

}  // namespace core::assets
