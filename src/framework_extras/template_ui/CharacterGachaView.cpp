/*
 * Loads the object template named by the prize and instantiates it under the view's own object.
 */
#include "framework_extras/template_ui/CharacterGachaView.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/objects/World.h"
#include "platform/scenes/AssetLoader.h"
#include "platform/scenes/SceneManager.h"

namespace framework_extras::template_ui {

void CharacterGachaView::SetupJson() {
    const std::string name = model_.json.value_or("");
    auto* world = GetWorld();
    auto* scenes = world ? world->scenes() : nullptr;
    const auto resource =
        scenes ? platform::AssetLoader::LoadTemplate(scenes->componentRegistry(), name) : nullptr;
    // Without a world or scene manager the resource stays null, so one branch covers each failure,
    // and blueprint keeps its earlier value.
    if (!resource || !world) {
        platform::Log::Error("Unable to find " + name + " in resources");
        return;
    }
    blueprint = world->Instantiate(*resource, gameObject());
}

}  // namespace framework_extras::template_ui
