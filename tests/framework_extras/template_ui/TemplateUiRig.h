#pragma once

// The template screens' test scene: a 1000 x 2000 screen with the event system, a container the screens
// are injected from, and helpers that build interface elements and press them as a player would.

#include <memory>
#include <string>

#include "platform/di/DiContainer.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"

namespace framework_extras::template_ui::test {

using platform::Ref;
using platform::Vector2;

struct TemplateUiRig {
    // A full-screen canvas: the object a menu sits on.
    Ref<platform::GameObject> AddScreen(const std::string& name, int order = 0) {
        return ui.AddCanvas(name, order);
    }
    Ref<platform::GameObject> AddElement(const Ref<platform::GameObject>& parent, const std::string& name,
                                         platform::Rect placement, bool withImage = true) {
        return ui.AddElement(parent, name, placement, withImage);
    }
    // A plain button with an image, placed by its lower-left corner.
    Ref<platform::ui::Button> AddButton(const Ref<platform::GameObject>& parent, const std::string& name,
                                        platform::Rect placement) {
        return AddElement(parent, name, placement)->AddComponent<platform::ui::Button>();
    }
    Ref<platform::ui::Text> AddLabel(const Ref<platform::GameObject>& parent, const std::string& name) {
        return AddElement(parent, name, {0, 0, 10, 10}, false)->AddComponent<platform::ui::Text>();
    }
    // Every component under the object, inactive ones included, injected from the container.
    void InjectTree(const Ref<platform::GameObject>& object) {
        for (const auto& component : object->GetComponentsInChildren<platform::Component>(true))
            container->Inject(component);
    }

    // The screen point at the centre of an element.
    static Vector2 CentreOf(const Ref<platform::GameObject>& object) {
        const auto rect = object->GetComponent<platform::ui::RectTransform>()->worldRect();
        return {rect.x + rect.width / 2, rect.y + rect.height / 2};
    }
    void ClickOn(const Ref<platform::GameObject>& object) { ui.Click(CentreOf(object)); }
    void Steps(int count, float delta = 0.1f) {
        for (int i = 0; i < count; ++i) ui.Step(delta);
    }

    platform::ui::test::UiTestScene ui;
    std::shared_ptr<platform::DiContainer> container = std::make_shared<platform::DiContainer>();
};

}  // namespace framework_extras::template_ui::test
