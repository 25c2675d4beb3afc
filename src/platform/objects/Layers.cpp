/*
 * Writes one layer value to a whole subtree, depth first, parent before children, skipping
 * children already destroyed.
 */
#include "platform/objects/Layers.h"

#include "platform/objects/GameObject.h"

namespace platform {

void SetLayerRecursively(GameObject& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.children()) {
        if (auto* live = child.Get()) SetLayerRecursively(*live, layer);
    }
}

}  // namespace platform
