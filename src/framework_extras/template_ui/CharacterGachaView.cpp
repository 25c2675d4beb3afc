#include "framework_extras/template_ui/CharacterGachaView.h"

#include <string>

#include "platform/assets/AssetLoader.h"
#include "platform/log/Log.h"
#include "platform/objects/World.h"

namespace framework_extras::template_ui {

void CharacterGachaView::SetupJson() {
    const std::string name = model_.json.value_or("");
    auto* engine = GetEngine();
    auto* world = GetWorld();
    const auto resource = engine ? platform::AssetLoader::LoadTemplate(*engine, name) : nullptr;
    if (!resource || !world) {
        platform::Log::Error("Unable to find " + name + " in resources");
        return;
    }
    blueprint = world->Instantiate(*resource, gameObject());
}

}  // namespace framework_extras::template_ui
