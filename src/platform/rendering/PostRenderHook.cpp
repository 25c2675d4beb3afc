/*
 * Chains a camera's post-render effects through intermediate textures: the enabled ones are
 * collected first, then each reads `current` and writes a fresh `next`.
 */
#include "platform/rendering/PostRenderHook.h"

#include <memory>
#include <vector>

#include "platform/log/Guarded.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/Graphics.h"
#include "platform/rendering/IPostRenderEffect.h"
#include "platform/rendering/RenderTexture.h"

namespace platform::rendering {

void RunPostRenderHook(const GameObject& camera, const RenderTexture& rendered, RenderTexture& output) {
    std::vector<Ref<Component>> effects;
    for (const Ref<Component>& ref : camera.GetComponents<Component>()) {
        const auto component = ref.Get();
        if (component && component->isActiveAndEnabled() &&
            dynamic_cast<IPostRenderEffect*>(component) != nullptr) {
            effects.push_back(ref);
        }
    }
    RenderTexture current = rendered;
    for (const auto& ref : effects) {
        Component* component = ref.Get();  // an earlier effect may have destroyed it
        if (!component) continue;
        RenderTexture next(output.name());
        auto& effect = dynamic_cast<IPostRenderEffect&>(*component);
        // `next` becomes the input only when the effect succeeded, so one that throws is skipped:
        // if the second of three fails, the third reads what the first wrote.
        if (Guarded(component->TypeName() + ".OnRenderImage", [&] { effect.OnRenderImage(current, next); })) {
            current = std::move(next);
        }
    }
    // Copies the pass list alone, so `output` keeps its own name and size.
    Graphics::Blit(current, output, nullptr);
}

}  // namespace platform::rendering
