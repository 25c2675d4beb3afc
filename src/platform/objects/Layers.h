#pragma once

namespace platform {

class GameObject;

// Gives the object and every descendant, inactive ones included, the layer.
void SetLayerRecursively(GameObject& object, int layer);

}  // namespace platform
