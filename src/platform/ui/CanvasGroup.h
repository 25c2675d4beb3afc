#pragma once

#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"

namespace platform {
class GameObject;
}

namespace platform::ui {

// Opacity and the two switches of an element and everything under it. Groups combine down the tree
// (all must allow) up to a group that ignores its parents' groups; disabled groups take no part.
class CanvasGroup : public Cloneable<CanvasGroup> {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether the groups at and above `object` let its controls react.
    static bool AllowsInteraction(const GameObject& object);
    // Whether the groups at and above `object` let the pointer hit it; the walk also stops above a
    // canvas that overrides its sorting.
    static bool AllowsRaycasts(const GameObject& object);

    static constexpr std::string_view kTypeName = "CanvasGroup";
    template <class V>
    void Describe(V& v) {
        v("alpha", alpha);
        v("interactable", interactable);
        v("blocksRaycasts", blocksRaycasts);
        v("ignoreParentGroups", ignoreParentGroups);
    }
};

}  // namespace platform::ui
