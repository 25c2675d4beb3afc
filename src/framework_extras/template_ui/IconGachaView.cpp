/*
 * Fills an icon view from the stored prize: sprite, amount text and tint, each in its own step
 * called by the base class's Show. A missing image or label is skipped without stopping the other
 * steps.
 */
#include "framework_extras/template_ui/IconGachaView.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/rendering/SpriteRenderer.h"
#include "platform/scenes/AssetLoader.h"
#include "platform/scenes/SceneManager.h"

namespace framework_extras::template_ui {

void IconGachaView::SetupJson() {
    // A json value of gold gives goldIcon as the template name.
    const std::string name = model_.json.value_or("") + "Icon";
    auto* scenes = GetWorld() ? GetWorld()->scenes() : nullptr;
    const auto resource =
        scenes ? platform::AssetLoader::LoadTemplate(scenes->componentRegistry(), name) : nullptr;
    const auto renderer =
        resource ? resource->GetComponent<platform::rendering::SpriteRenderer>().Get() : nullptr;
    // One check covers a missing world, scene manager, template or renderer. The previous icon
    // then stays, and the amount and highlight steps still run.
    if (!renderer) {
        platform::Log::Error("Unable to load " + name + " from resources");
        return;
    }
    icon = renderer->sprite;
    if (const auto holder = imgHolder.Get()) holder->sprite = icon;
}

void IconGachaView::SetupValue() {
    if (const auto label = valueText.Get()) label->text = std::to_string(model_.value);
}

void IconGachaView::SetupHighlitght() {
    // A prize without highlight leaves the image colour untouched.
    if (!model_.highlight) return;
    if (const auto holder = imgHolder.Get()) holder->color = highlightColor;
}

}  // namespace framework_extras::template_ui
