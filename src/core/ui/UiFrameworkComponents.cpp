/*
 * Turns the JSON of interface components in a scene into configured objects.
 * RegisterUiFrameworkComponents ties each type name to a configure function, which receives the
 * component, its JSON and a resolver. Plain values go through SceneFields::Read, while links to
 * other components go through Reference, which asks the resolver for a typed Ref. The button types
 * other than ButtonToggle share ConfigureButton and then add their own fields. The owner text
 * given to SceneFields, a type name and an object name, identifies the component in error
 * messages.
 */
#include "core/ui/UiFrameworkComponents.h"

#include "core/audio/AudioComponents.h"
#include "core/kernel/KernelComponents.h"
#include "core/ui/ButtonBase.h"
#include "core/ui/ButtonRepeatable.h"
#include "core/ui/ButtonToggle.h"
#include "core/ui/DIEventSystemInstaller.h"
#include "core/ui/DIUIInstaller.h"
#include "core/ui/DefaultLoadingScreen.h"
#include "core/ui/FilteredInputModule.h"
#include "core/ui/LoadingScreen.h"
#include "core/ui/Menu.h"
#include "core/ui/NewVersionPopup.h"
#include "core/ui/TabButton.h"
#include "core/ui/TabButtonsGroup.h"
#include "core/ui/TaskInitializeUi.h"
#include "core/ui/TextLocalize.h"
#include "core/ui/UISystem.h"
#include "core/ui/iPadCanvasScaler.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/SceneCamera.h"
#include "platform/log/Log.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/ReferenceResolver.h"
#include "platform/scenes/SceneFields.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"

namespace core::ui {
namespace {

using Json = nlohmann::ordered_json;

// The standalone module's own fields are read first, then the two click filters. The resolver goes
// unused because none of the fields read here is a reference.
void ConfigureFilteredInputModule(FilteredInputModule& module, const Json& json,
                                  const platform::ReferenceResolver&) {
    const platform::SceneFields fields(json, "FilteredInputModule " + module.name());
    platform::ui::ConfigureStandaloneInputModule(module, fields);
    if (fields.Find("clickableObject")) {
        std::string filter;
        fields.Read("clickableObject", filter);
        // Only a text is copied to the module. With "clickableObject": null or a number, the
        // module keeps the filter it had, while an empty text does replace it.
        if (fields.Find("clickableObject")->is_string()) module.clickableObject = filter;
    }
    if (const Json* exceptions = fields.Find("clickableWithoutCallbackObjects")) {
        // A value of the wrong kind is logged and leaves the list untouched. The return ends the
        // whole function, so reading of further fields has to go above this block.
        if (!exceptions->is_array()) {
            platform::Log::Error(
                "#Scene# " + fields.owner() +
                ": \"clickableWithoutCallbackObjects\" is not an array of texts; keeping its default");
            return;
        }
        // Names are appended to those the module already holds, and duplicates are kept. A bad
        // entry costs only itself: ["Play", 3, "Help"] adds Play and Help and logs one error.
        for (const auto& name : *exceptions) {
            if (name.is_string())
                module.clickableWithoutCallbackObjects.push_back(name.get<std::string>());
            else
                platform::Log::Error("#Scene# " + fields.owner() +
                                     ": an exception name is not a text; skipped");
        }
    }
}

void ConfigureInstaller(DIEventSystemInstaller& installer, const Json& json,
                        const platform::ReferenceResolver& resolver) {
    const platform::SceneFields fields(json, "DIEventSystemInstaller " + installer.name());
    // An absent key leaves inputModule as it was. Reference would instead return an empty Ref and
    // overwrite it.
    if (const Json* module = fields.Find("inputModule"))
        installer.inputModule = resolver.Resolve<FilteredInputModule>(*module);
}

// Looks up key and resolves its value as a component of type T. An absent key gives an empty Ref,
// and since callers assign the result directly, leaving a key out clears the field instead of
// keeping an earlier value.
template <class T>
platform::Ref<T> Reference(const platform::SceneFields& fields, const char* key,
                           const platform::ReferenceResolver& resolver) {
    const Json* reference = fields.Find(key);
    return reference ? resolver.Resolve<T>(*reference) : platform::Ref<T>();
}

// The keys are the same names that UISystem::Describe lists, so a renamed key has to change in
// both places. The references may be left out: UISystem skips layout parts it doesn't have and
// logs an error when there is no main menu.
void ConfigureUISystem(UISystem& system, const Json& json, const platform::ReferenceResolver& resolver) {
    const platform::SceneFields fields(json, "UISystem " + system.name());
    fields.Read("_menusInitialSortOrder", system._menusInitialSortOrder);
    system._uiContainer = Reference<platform::ui::RectTransform>(fields, "_uiContainer", resolver);
    system._menusContainer = Reference<platform::ui::RectTransform>(fields, "_menusContainer", resolver);
    system._topBarRect = Reference<platform::ui::RectTransform>(fields, "_topBarRect", resolver);
    system._mainMenu = Reference<Menu>(fields, "_mainMenu", resolver);
}

// Reads the fields common to buttons. It takes a ready SceneFields instead of the JSON, so that
// messages carry the label of the concrete type that called it, for example "TabButton" and the
// object's name.
void ConfigureButton(ButtonBase& button, const platform::SceneFields& fields,
                     const platform::ReferenceResolver& resolver) {
    button._background = Reference<platform::ui::Image>(fields, "_background", resolver);
    // The switches don't gate the reading: sprites, colors and the sound name are read even when
    // _changeSprite, _changeColor or _useCustomSound is false, so a scene can hold values that are
    // switched off.
    fields.Read("_changeSprite", button._changeSprite);
    fields.Read("_enabledSprite", button._enabledSprite);
    fields.Read("_disabledSprite", button._disabledSprite);
    fields.Read("_changeColor", button._changeColor);
    fields.Read("_enabledColor", button._enabledColor);
    fields.Read("_disabledColor", button._disabledColor);
    fields.Read("_animateOnClick", button._animateOnClick);
    button._onClickedFx = Reference<platform::ui::ParticleEffect>(fields, "_onClickedFx", resolver);
    fields.Read("_useCustomSound", button._useCustomSound);
    fields.Read("_soundName", button._soundName);
}

// Adapts ConfigureButton to the signature the registry expects. The label comes from TypeName(),
// not from a fixed text as in the other button functions.
void ConfigureButtonBase(ButtonBase& button, const Json& json, const platform::ReferenceResolver& resolver) {
    ConfigureButton(button, platform::SceneFields(json, button.TypeName() + " " + button.name()), resolver);
}

// The shared button fields come first, then the repeat timing. The delays and the click count are
// stored as read; no range or order between them is checked here, so the scene has to supply
// values that fit together.
void ConfigureRepeatable(ButtonRepeatable& button, const Json& json,
                         const platform::ReferenceResolver& resolver) {
    const platform::SceneFields fields(json, "ButtonRepeatable " + button.name());
    ConfigureButton(button, fields, resolver);
    fields.Read("_secondClickDelay", button._secondClickDelay);
    fields.Read("_startClicksDelay", button._startClicksDelay);
    fields.Read("_finalClicksDelay", button._finalClicksDelay);
    fields.Read("_clicksForFinalDelay", button._clicksForFinalDelay);
    fields.Read("_clickFxMinDelay", button._clickFxMinDelay);
}

// A tab is a button with two looks and a width for each. All three areas are resolved as
// CanvasGroup, so the scene must point at components of that type and not at a bare RectTransform.
void ConfigureTab(TabButton& tab, const Json& json, const platform::ReferenceResolver& resolver) {
    const platform::SceneFields fields(json, "TabButton " + tab.name());
    ConfigureButton(tab, fields, resolver);
    tab._nonSelectedArea = Reference<platform::ui::CanvasGroup>(fields, "_nonSelectedArea", resolver);
    tab._selectedArea = Reference<platform::ui::CanvasGroup>(fields, "_selectedArea", resolver);
    tab._resizableArea = Reference<platform::ui::CanvasGroup>(fields, "_resizableArea", resolver);
    fields.Read("_nonSelectedWidth", tab._nonSelectedWidth);
    fields.Read("_selectedWidth", tab._selectedWidth);
}

// Toggles don't go through ConfigureButton. Shared button keys such as "_changeSprite",
// "_animateOnClick" or "_soundName" are therefore not read from a toggle's JSON, and "_background"
// has to be read here separately. The fields come mostly in pairs, one for the normal and one for
// the expanded state.
void ConfigureToggle(ButtonToggle& toggle, const Json& json, const platform::ReferenceResolver& resolver) {
    const platform::SceneFields fields(json, "ButtonToggle " + toggle.name());
    toggle._element = Reference<platform::ui::LayoutElement>(fields, "_element", resolver);
    toggle._label = Reference<platform::ui::Text>(fields, "_label", resolver);
    toggle._icon = Reference<platform::ui::Image>(fields, "_icon", resolver);
    toggle._background = Reference<platform::ui::Image>(fields, "_background", resolver);
    toggle._nameGroup = Reference<platform::ui::CanvasGroup>(fields, "_nameGroup", resolver);
    fields.Read("_normalSize", toggle._normalSize);
    fields.Read("_expandedSize", toggle._expandedSize);
    fields.Read("_normalBackground", toggle._normalBackground);
    fields.Read("_expandedBackground", toggle._expandedBackground);
    fields.Read("_normalBackgroundColor", toggle._normalBackgroundColor);
    fields.Read("_expandedBackgroundColor", toggle._expandedBackgroundColor);
    fields.Read("_normalLabelColor", toggle._normalLabelColor);
    fields.Read("_expandedLabelColor", toggle._expandedLabelColor);
    toggle._audioSource = Reference<platform::audio::AudioSource>(fields, "_audioSource", resolver);
}

// Serves both LoadingScreen and DefaultLoadingScreen; TypeName() keeps the two apart in messages.
// The progress bar is the only field read, and its Ref is empty when the key is absent.
void ConfigureLoadingScreen(LoadingScreen& screen, const Json& json,
                            const platform::ReferenceResolver& resolver) {
    screen._progressBar = Reference<platform::ui::Slider>(
        platform::SceneFields(json, screen.TypeName() + " " + screen.name()), "_progressBar", resolver);
}

}  // namespace

// The text given with each type is the name under which the registry knows it, so renaming a C++
// class doesn't require changing that text, while changing the text affects scenes that use it. A
// new component needs an entry here before the registry can configure it.
void RegisterUiFrameworkComponents(platform::ComponentRegistry& registry) {
    registry.Register<FilteredInputModule>("FilteredInputModule", ConfigureFilteredInputModule);
    registry.Register<DIEventSystemInstaller>("DIEventSystemInstaller", ConfigureInstaller);
    registry.Register<UISystem>("UISystem", ConfigureUISystem);
    registry.Register<TaskInitializeUi>("TaskInitializeUi", [](TaskInitializeUi& task, const Json& json,
                                                               const platform::ReferenceResolver& resolver) {
        // The fields shared by kernel tasks are filled by the kernel's own function; only the link
        // to the UISystem is added here.
        kernel::ConfigureTask(task, json, resolver);
        task._uiSystem = Reference<UISystem>(platform::SceneFields(json, "TaskInitializeUi " + task.name()),
                                             "_uiSystem", resolver);
    });
    registry.Register<DIUIInstaller>("DIUIInstaller", [](DIUIInstaller& installer, const Json& json,
                                                         const platform::ReferenceResolver& resolver) {
        // The key is "uiSystem" without a leading underscore, unlike the "_uiSystem" key of
        // TaskInitializeUi. Using the wrong one counts as an absent key and gives an empty Ref.
        installer.uiSystem = Reference<UISystem>(
            platform::SceneFields(json, "DIUIInstaller " + installer.name()), "uiSystem", resolver);
    });
    registry.Register<TextLocalize>(
        "TextLocalize", [](TextLocalize& text, const Json& json, const platform::ReferenceResolver&) {
            const platform::SceneFields fields(json, "TextLocalize " + text.name());
            fields.Read("key", text.key);
            fields.Read("sheet", text.sheet);
        });
    // Both links are typed: "canvasScaler" must lead to a CanvasScaler and "_camera" to a
    // SceneCamera, the type registered just below.
    registry.Register<iPadCanvasScaler>("iPadCanvasScaler", [](iPadCanvasScaler& scaler, const Json& json,
                                                               const platform::ReferenceResolver& resolver) {
        const platform::SceneFields fields(json, "iPadCanvasScaler " + scaler.name());
        scaler.canvasScaler = Reference<platform::ui::CanvasScaler>(fields, "canvasScaler", resolver);
        scaler._camera = Reference<platform::SceneCamera>(fields, "_camera", resolver);
    });
    // Registered without a configure function, like TabButtonsGroup, so no fields are read for it
    // here.
    registry.Register<platform::SceneCamera>("SceneCamera");
    registry.Register<ButtonBase>("ButtonBase", ConfigureButtonBase);
    registry.Register<ButtonRepeatable>("ButtonRepeatable", ConfigureRepeatable);
    registry.Register<TabButton>("TabButton", ConfigureTab);
    registry.Register<TabButtonsGroup>("TabButtonsGroup");
    registry.Register<ButtonToggle>("ButtonToggle", ConfigureToggle);
    registry.Register<LoadingScreen>("LoadingScreen", ConfigureLoadingScreen);
    // Reuses the function written for LoadingScreen, which works because a DefaultLoadingScreen
    // can be passed as a LoadingScreen. Fields of its own would need a separate function that
    // calls the shared one first.
    registry.Register<DefaultLoadingScreen>("DefaultLoadingScreen", ConfigureLoadingScreen);
    registry.Register<NewVersionPopup>("NewVersionPopup", [](NewVersionPopup& popup, const Json& json,
                                                             const platform::ReferenceResolver& resolver) {
        const platform::SceneFields fields(json, "NewVersionPopup " + popup.name());
        popup._contentArea = Reference<platform::ui::CanvasGroup>(fields, "_contentArea", resolver);
        // The download button is resolved as ButtonBase, so the popup depends only on what that
        // type offers.
        popup._downloadButton = Reference<ButtonBase>(fields, "_downloadButton", resolver);
    });
    // The audio components are registered along with the interface ones, so a caller of this
    // function doesn't have to add them itself.
    audio::RegisterAudioComponents(registry);
}

}  // namespace core::ui
