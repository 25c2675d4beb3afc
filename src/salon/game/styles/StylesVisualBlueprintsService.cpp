/*
 * Looks style visuals up in the shared settings: a style type yields a new blueprint loader on
 * each call, a colour yields its material.
 */
#include "salon/game/styles/StylesVisualBlueprintsService.h"

#include "platform/log/Log.h"
#include "salon/game/visuals/VeskoVisualSettings.h"

namespace salon::game {

namespace {

std::string TypeName(rules::eStyleType type) {
    for (const auto& [member, name] : JsonEnumNames(rules::eStyleType{})) {
        if (member == type) return std::string(name);
    }
    // A type missing from the name table still logs as its number.
    return std::to_string(static_cast<int>(type));
}

}  // namespace

StylesVisualBlueprintsService::StylesVisualBlueprintsService(
    std::shared_ptr<const VeskoVisualSettings> settings, platform::ContainerHandle injector)
    : settings_(std::move(settings)), injector_(std::move(injector)) {}

std::shared_ptr<core::assets::BlueprintCollectionLoader> StylesVisualBlueprintsService::CreateBlueprintLoader(
    rules::eStyleType type, platform::Ref<platform::GameObject> container) {
    // Missing settings and a type the settings don't know end in the same logged error and null
    // loader, so the caller has to check the result.
    const auto* visuals = settings_ ? settings_->FindStyleVisuals(type) : nullptr;
    if (!visuals) {
        platform::Log::Error("#Styles# Couldn't find visual settings for style type " + TypeName(type));
        return nullptr;
    }
    return std::make_shared<core::assets::BlueprintCollectionLoader>(
        visuals->blueprintsFoder, visuals->blueprintPrefix, std::move(container), injector_);
}

std::shared_ptr<platform::rendering::Material> StylesVisualBlueprintsService::GetStyleColorMaterial(
    rules::eStyleColorType color, bool isInterior) const {
    // Unlike the loader lookup, missing settings give null here without a log.
    return settings_ ? settings_->GetStyleColorMaterial(color, isInterior) : nullptr;
}

}  // namespace salon::game
