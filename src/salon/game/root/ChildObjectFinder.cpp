/*
 * Searches an object tree by name through recursion, and switches the objects found on or off.
 */
#include "salon/game/root/ChildObjectFinder.h"

#include <string>
#include <vector>

#include "core/debug/Debug.h"

namespace salon::game::root {

platform::Ref<platform::GameObject> FindNamedChild(const platform::GameObject& root, std::string_view name) {
    if (root.name() == name)
        return platform::RefTo<platform::GameObject>(const_cast<platform::GameObject&>(root));
    // A child's whole subtree is searched before its next sibling: if the root holds A and then X,
    // and A holds its own X, the inner X is returned.
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        const auto child = root.GetChild(i).Lock();
        if (!child) continue;
        if (auto found = FindNamedChild(*child, name)) return found;
    }
    return {};
}

void SetNamedChildrenActive(const platform::GameObject& root, const std::vector<std::string>& names,
                            bool active, bool logMissing) {
    // Every name starts a new search from the root, so the root itself can be switched too.
    for (const std::string& name : names) {
        const auto found = FindNamedChild(root, name).Lock();
        if (found) {
            found->SetActive(active);
        } else if (logMissing) {
            core::Debug::Log("Unable to find object with name " + name + " under " + root.name());
        }
    }
}

}  // namespace salon::game::root
