/*
 * Teaches the component registry how to fill each interface component from its JSON fields.
 * RegisterUiComponents binds a type name to a reader; when the registry runs it, the JSON is
 * wrapped in a SceneFields and the reader copies named fields into members. Types that hold plain
 * values go through RegisterPlain, while ScrollRect and EventSystem register directly because they
 * also need the ReferenceResolver. The key strings are the file format, so renaming one cuts off
 * existing scene files.
 */
#include "platform/ui/UiComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/ReferenceResolver.h"
#include "platform/scenes/SceneFields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StandaloneInputModule.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace platform::ui {
namespace {

using Json = nlohmann::ordered_json;

// Labels the fields with their owner: a component with type name Slider and name Volume gives
// "Slider Volume".
SceneFields FieldsOf(const Component& component, const Json& fields) {
    return SceneFields(fields, component.TypeName() + " " + component.name());
}

// Shared by the readers of Graphic types; ReadImage and ReadText call it before reading their own
// fields.
void ReadGraphic(Graphic& graphic, const SceneFields& fields) {
    fields.Read("color", graphic.color);
    fields.Read("raycastTarget", graphic.raycastTarget);
}

// T is the exact component type. A reader taking a base class does not convert to this function
// pointer type, so ReadGraphic cannot be registered for Image directly and needs a wrapper such as
// ReadImage.
template <typename T>
void RegisterPlain(ComponentRegistry& registry, const char* name, void (*read)(T&, const SceneFields&)) {
    // The function pointer is captured by value, so the stored callback does not depend on this
    // call's arguments. The resolver is ignored because these types hold no references.
    registry.Register<T>(name, [read](T& component, const Json& json, const ReferenceResolver&) {
        read(component, FieldsOf(component, json));
    });
}

void ReadRect(RectTransform& rect, const SceneFields& fields) {
    fields.Read("anchorMin", rect.anchorMin);
    fields.Read("anchorMax", rect.anchorMax);
    fields.Read("pivot", rect.pivot);
    fields.Read("anchoredPosition", rect.anchoredPosition);
    fields.Read("sizeDelta", rect.sizeDelta);
}

void ReadCanvas(Canvas& canvas, const SceneFields& fields) {
    fields.Read("sortingOrder", canvas.sortingOrder);
    fields.Read("overrideSorting", canvas.overrideSorting);
    fields.Read("sortingLayerName", canvas.sortingLayerName);
    fields.Read("scaleFactor", canvas.scaleFactor);
}

void ReadScaler(CanvasScaler& scaler, const SceneFields& fields) {
    // These strings are the spellings scene files use for the mode, so they are part of the format
    // too.
    static const char* const modes[] = {"ConstantPixelSize", "ScaleWithScreenSize"};
    fields.ReadChoice("uiScaleMode", modes, scaler.uiScaleMode);
    fields.Read("scaleFactor", scaler.scaleFactor);
    fields.Read("referenceResolution", scaler.referenceResolution);
    fields.Read("matchWidthOrHeight", scaler.matchWidthOrHeight);
}

void ReadGroup(CanvasGroup& group, const SceneFields& fields) {
    fields.Read("alpha", group.alpha);
    fields.Read("interactable", group.interactable);
    fields.Read("blocksRaycasts", group.blocksRaycasts);
    fields.Read("ignoreParentGroups", group.ignoreParentGroups);
}

void ReadImage(Image& image, const SceneFields& fields) {
    ReadGraphic(image, fields);
    fields.Read("sprite", image.sprite);
    fields.Read("fillAmount", image.fillAmount);
}

void ReadText(Text& text, const SceneFields& fields) {
    ReadGraphic(text, fields);
    fields.Read("text", text.text);
    fields.Read("fontSize", text.fontSize);
}

void ReadButton(Button& button, const SceneFields& fields) {
    fields.Read("interactable", button.interactable);
}

void ReadToggle(Toggle& toggle, const SceneFields& fields) {
    fields.Read("interactable", toggle.interactable);
    // The state is private, so it passes through a local that starts with the current value: if
    // Read leaves it untouched, the toggle gets its own state back. The silent setter keeps
    // loading from raising onValueChanged.
    bool on = toggle.isOn();
    fields.Read("isOn", on);
    toggle.SetIsOnWithoutNotify(on);
}

// The range and wholeNumbers are read before the value, so SetValueWithoutNotify runs with the
// loaded limits in place and not the defaults. Keep that order when adding fields.
void ReadSlider(Slider& slider, const SceneFields& fields) {
    fields.Read("interactable", slider.interactable);
    fields.Read("minValue", slider.minValue);
    fields.Read("maxValue", slider.maxValue);
    fields.Read("wholeNumbers", slider.wholeNumbers);
    // Starts from the current value for the same reason as in ReadToggle, and is stored without
    // notifying listeners.
    float value = slider.value();
    fields.Read("value", value);
    slider.SetValueWithoutNotify(value);
}

void ReadLayoutElement(LayoutElement& element, const SceneFields& fields) {
    fields.Read("ignoreLayout", element.ignoreLayout);
    fields.Read("minWidth", element.minWidth);
    fields.Read("minHeight", element.minHeight);
    fields.Read("preferredWidth", element.preferredWidth);
    fields.Read("preferredHeight", element.preferredHeight);
    fields.Read("flexibleWidth", element.flexibleWidth);
    fields.Read("flexibleHeight", element.flexibleHeight);
}

void ReadParticles(ParticleEffect& effect, const SceneFields& fields) {
    fields.Read("sortingOrder", effect.sortingOrder);
    fields.Read("sortingLayerName", effect.sortingLayerName);
    fields.Read("duration", effect.duration);
    fields.Read("loop", effect.loop);
    fields.Read("playOnAwake", effect.playOnAwake);
}

// GraphicRaycaster has no fields to load, but it still needs a reader so that it can be registered
// and named in a scene.
void ReadNothing(GraphicRaycaster&, const SceneFields&) {}

// Takes the raw JSON and the resolver instead of ready-made fields, because "content" and
// "viewport" name other objects in the scene.
void ConfigureScrollRect(ScrollRect& scroll, const Json& json, const ReferenceResolver& resolver) {
    const auto fields = FieldsOf(scroll, json);
    // A missing key leaves the member as it is; the resolver is asked only when the key is
    // present.
    if (const Json* content = fields.Find("content"))
        scroll.content = resolver.Resolve<RectTransform>(*content);
    if (const Json* viewport = fields.Find("viewport"))
        scroll.viewport = resolver.Resolve<RectTransform>(*viewport);
    fields.Read("horizontal", scroll.horizontal);
    fields.Read("vertical", scroll.vertical);
    static const char* const movements[] = {"Unrestricted", "Elastic", "Clamped"};
    fields.ReadChoice("movementType", movements, scroll.movementType);
    fields.Read("elasticity", scroll.elasticity);
    fields.Read("inertia", scroll.inertia);
    fields.Read("decelerationRate", scroll.decelerationRate);
    fields.Read("scrollSensitivity", scroll.scrollSensitivity);
}

// Registered directly, like ScrollRect, for the sake of one reference. That one resolves to a
// whole object through ResolveObject, not to a component of a given type.
void ConfigureEventSystem(EventSystem& system, const Json& json, const ReferenceResolver& resolver) {
    const auto fields = FieldsOf(system, json);
    fields.Read("pixelDragThreshold", system.pixelDragThreshold);
    fields.Read("sendNavigationEvents", system.sendNavigationEvents);
    if (const Json* first = fields.Find("firstSelectedGameObject")) {
        system.firstSelectedGameObject = resolver.ResolveObject(*first);
    }
}

}  // namespace

// Kept outside the unnamed namespace so that other source files can link to it. The loader of a
// derived module can pass its own object here and then read its extra fields.
void ConfigureStandaloneInputModule(StandaloneInputModule& module, const SceneFields& fields) {
    fields.Read("horizontalAxis", module.horizontalAxis);
    fields.Read("verticalAxis", module.verticalAxis);
    fields.Read("submitButton", module.submitButton);
    fields.Read("cancelButton", module.cancelButton);
    fields.Read("inputActionsPerSecond", module.inputActionsPerSecond);
    fields.Read("repeatDelay", module.repeatDelay);
    fields.Read("forceModuleActive", module.forceModuleActive);
}

// A new component type needs a line here. Use RegisterPlain when its fields are plain values, and
// registry.Register with a Configure function when it refers to other objects.
void RegisterUiComponents(ComponentRegistry& registry) {
    RegisterPlain<RectTransform>(registry, "RectTransform", ReadRect);
    RegisterPlain<Canvas>(registry, "Canvas", ReadCanvas);
    RegisterPlain<CanvasScaler>(registry, "CanvasScaler", ReadScaler);
    RegisterPlain<CanvasGroup>(registry, "CanvasGroup", ReadGroup);
    RegisterPlain<GraphicRaycaster>(registry, "GraphicRaycaster", ReadNothing);
    RegisterPlain<Image>(registry, "Image", ReadImage);
    RegisterPlain<Text>(registry, "Text", ReadText);
    RegisterPlain<Button>(registry, "Button", ReadButton);
    RegisterPlain<Toggle>(registry, "Toggle", ReadToggle);
    RegisterPlain<Slider>(registry, "Slider", ReadSlider);
    RegisterPlain<LayoutElement>(registry, "LayoutElement", ReadLayoutElement);
    RegisterPlain<ParticleEffect>(registry, "ParticleEffect", ReadParticles);
    RegisterPlain<StandaloneInputModule>(registry, "StandaloneInputModule", ConfigureStandaloneInputModule);
    registry.Register<ScrollRect>("ScrollRect", ConfigureScrollRect);
    registry.Register<EventSystem>("EventSystem", ConfigureEventSystem);
}

}  // namespace platform::ui
