/*
 * Loads small scene documents, written as JSON inside the tests, and checks that the interface
 * components they list come out with the described values. Each test builds an Engine, registers
 * the UI component types with its registry, and lets SceneLoader::Populate turn the document into
 * objects of an empty scene. Registration has to come before Populate, since the document names
 * its components by type. One test loads a correct document, the other a document with wrong
 * values, which are logged and leave the defaults in place.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/Scene.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "platform/scenes/SceneLoader.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/StandaloneInputModule.h"
#include "platform/wiring/UiComponents.h"

namespace platform::ui {
namespace {

// An object of the populated scene by its path from a root.
Ref<GameObject> At(const Scene& scene, std::string_view path) {
    // Just the first segment is compared with the roots; the rest goes to FindChild as one path.
    // For "Canvas/List/Buy" the root is Canvas and FindChild receives "List/Buy". Without a slash
    // the root itself is the answer.
    const auto slash = path.find('/');
    const auto rootName = path.substr(0, slash);
    for (const auto& root : scene.rootObjects()) {
        if (root->name() != rootName) continue;
        return slash == std::string_view::npos ? root : root->FindChild(path.substr(slash + 1));
    }
    return {};
}

TEST(UiComponentsTest, SceneFileAuthorsTheInterfaceTree) {
    Engine engine;
    wiring::RegisterUiComponents(engine.scenes().componentRegistry());
    // The document uses both spellings of a vector, an x/y object and an array, as well as a
    // colour of three channels and references given as paths from a root. The ordered JSON type
    // keeps keys as written, so the slider's maxValue stands before its value.
    const auto file = nlohmann::ordered_json::parse(R"({
      "objects": [
        {"name": "EventSystem", "components": [
          {"type": "EventSystem", "fields": {"pixelDragThreshold": 25, "firstSelectedGameObject": {"path": "Canvas/List"}}},
          {"type": "StandaloneInputModule", "fields": {"repeatDelay": 0.25, "forceModuleActive": true}}]},
        {"name": "Canvas", "components": [
          {"type": "Canvas", "fields": {"sortingOrder": 99, "sortingLayerName": "UI"}},
          {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
                                              "matchWidthOrHeight": 1}},
          {"type": "GraphicRaycaster"},
          {"type": "CanvasGroup", "fields": {"alpha": 0.5, "interactable": false}}],
         "children": [
          {"name": "List", "components": [
             {"type": "RectTransform", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": [1, 1], "sizeDelta": [-20, -40]}},
             {"type": "Image", "fields": {"sprite": "panel", "color": [1, 0, 0], "raycastTarget": false}},
             {"type": "ScrollRect", "fields": {"content": {"path": "Canvas/List/Content"}, "horizontal": false,
                                               "movementType": "Clamped"}}],
           "children": [
             {"name": "Content", "components": [{"type": "RectTransform"}]},
             {"name": "Buy", "components": [
               {"type": "Button", "fields": {"interactable": false}},
               {"type": "Slider", "fields": {"maxValue": 5, "value": 9, "wholeNumbers": true}},
               {"type": "ParticleEffect", "fields": {"sortingOrder": 3, "loop": true}}]}]}]}
      ]})");
    const auto scene = std::make_shared<Scene>("Ui", -1, "");
    // Has to exist before Populate runs, because it is the loading itself whose messages are
    // counted.
    LogCapture log;
    SceneLoader::Populate(engine.scenes(), scene, file);
    EXPECT_EQ(log.Count(LogType::Error), 0);

    const auto system = At(*scene, "EventSystem")->GetComponent<EventSystem>();
    EXPECT_EQ(system->pixelDragThreshold, 25);
    // The path names an object of a later root, so it can be resolved only after that root has
    // been built.
    EXPECT_EQ(system->firstSelectedGameObject.Get(), At(*scene, "Canvas/List"));
    EXPECT_FLOAT_EQ(At(*scene, "EventSystem")->GetComponent<StandaloneInputModule>()->repeatDelay, 0.25f);

    const auto canvasObject = At(*scene, "Canvas");
    EXPECT_EQ(canvasObject->GetComponent<Canvas>()->sortingOrder, 99);
    EXPECT_EQ(canvasObject->GetComponent<Canvas>()->sortingLayerName, "UI");
    EXPECT_EQ(canvasObject->GetComponent<CanvasScaler>()->uiScaleMode, ScaleMode::ScaleWithScreenSize);
    EXPECT_FLOAT_EQ(canvasObject->GetComponent<CanvasScaler>()->matchWidthOrHeight, 1);
    EXPECT_FALSE(canvasObject->GetComponent<CanvasGroup>()->interactable);
    EXPECT_NE(canvasObject->GetComponent<RectTransform>(), nullptr);  // added by the canvas

    const auto list = At(*scene, "Canvas/List");
    EXPECT_EQ(list->GetComponent<RectTransform>()->anchorMax, Vector2(1, 1));
    EXPECT_EQ(list->GetComponent<RectTransform>()->sizeDelta, Vector2(-20, -40));
    EXPECT_EQ(list->GetComponent<Image>()->sprite, "panel");
    // The document gives three channels; the alpha it leaves out comes out as 1.
    EXPECT_EQ(list->GetComponent<Image>()->color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(list->GetComponent<Image>()->raycastTarget);
    const auto scroll = list->GetComponent<ScrollRect>();
    // The document names an object by path, but the field ends up holding that object's
    // RectTransform component.
    EXPECT_EQ(scroll->content.Get(), At(*scene, "Canvas/List/Content")->GetComponent<RectTransform>());
    EXPECT_EQ(scroll->movementType, MovementType::Clamped);
    EXPECT_FALSE(scroll->horizontal);

    const auto buy = At(*scene, "Canvas/List/Buy");
    EXPECT_FALSE(buy->GetComponent<Button>()->interactable);
    // The authored value 9 lies above the authored maxValue 5, so the slider holds 5.
    EXPECT_FLOAT_EQ(buy->GetComponent<Slider>()->value(), 5);
    EXPECT_EQ(buy->GetComponent<ParticleEffect>()->sortingOrder, 3);
}

TEST(UiComponentsTest, WrongFieldsKeepTheirDefaultsAndSaySo) {
    Engine engine;
    wiring::RegisterUiComponents(engine.scenes().componentRegistry());
    const auto file = nlohmann::ordered_json::parse(R"({
      "objects": [{"name": "Canvas", "components": [
        {"type": "Canvas", "fields": {"sortingOrder": "high"}},
        {"type": "CanvasScaler", "fields": {"uiScaleMode": "Stretchy", "referenceResolution": [1, 2, 3]}}]}]})");
    const auto scene = std::make_shared<Scene>("Ui", -1, "");
    LogCapture log;
    SceneLoader::Populate(engine.scenes(), scene, file);
    // One error for each wrong field: text where a whole number belongs, a scale mode name that
    // does not exist, and three numbers for a vector of two.
    EXPECT_EQ(log.Count(LogType::Error), 3);
    EXPECT_TRUE(log.ContainsSubstring("\"sortingOrder\" is not a whole number"));
    const auto canvas = At(*scene, "Canvas");
    EXPECT_EQ(canvas->GetComponent<Canvas>()->sortingOrder, 0);
    EXPECT_EQ(canvas->GetComponent<CanvasScaler>()->uiScaleMode, ScaleMode::ConstantPixelSize);
    // None of the rejected array is taken over, not even its first two numbers: the result is the
    // default 800 by 600 and not 1 by 2.
    EXPECT_EQ(canvas->GetComponent<CanvasScaler>()->referenceResolution, Vector2(800, 600));
}

}  // namespace
}  // namespace platform::ui
