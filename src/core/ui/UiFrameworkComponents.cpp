#include "core/ui/UiFrameworkComponents.h"

#include "core/ui/DIEventSystemInstaller.h"
#include "core/ui/FilteredInputModule.h"
#include "platform/log/Log.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/ReferenceResolver.h"
#include "platform/scenes/SceneFields.h"
#include "platform/ui/UiComponents.h"

namespace core::ui {
namespace {

using Json = nlohmann::ordered_json;

void ConfigureFilteredInputModule(FilteredInputModule& module, const Json& json,
                                  const platform::ReferenceResolver&) {
    const platform::SceneFields fields(json, "FilteredInputModule " + module.name());
    platform::ui::ConfigureStandaloneInputModule(module, fields);
    if (fields.Find("clickableObject")) {
        std::string filter;
        fields.Read("clickableObject", filter);
        if (fields.Find("clickableObject")->is_string()) module.clickableObject = filter;
    }
    if (const Json* exceptions = fields.Find("clickableWithoutCallbackObjects")) {
        if (!exceptions->is_array()) {
            platform::Log::Error(
                "#Scene# " + fields.owner() +
                ": \"clickableWithoutCallbackObjects\" is not an array of texts; keeping its default");
            return;
        }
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
    if (const Json* module = fields.Find("inputModule"))
        installer.inputModule = resolver.Resolve<FilteredInputModule>(*module);
}

}  // namespace

void RegisterUiFrameworkComponents(platform::ComponentRegistry& registry) {
    registry.Register<FilteredInputModule>("FilteredInputModule", ConfigureFilteredInputModule);
    registry.Register<DIEventSystemInstaller>("DIEventSystemInstaller", ConfigureInstaller);
}

}  // namespace core::ui
