/*
 * Builds controllers from the game-data styles, answers lookups over them, and copies their state
 * to and from the save record. Initialize fills the map grouped by type, and the finds, Dispose
 * and the persistence service all work on that map. Loading therefore has to follow Initialize: it
 * only updates controllers that exist, and a later Initialize would replace them with new ones.
 * Whether a style was checked is not kept here but asked of the new-styles service.
 */
#include "salon/rules/styles/StylesSystem.h"

#include "platform/log/Log.h"
#include "platform/values/EnumNames.h"

namespace salon::rules {

namespace {

std::string TypeName(eStyleType type) {
    return std::string(platform::NameOf(JsonEnumNames(type), type, "Unknown"));
}

}  // namespace

StylesSystem::StylesSystem(std::shared_ptr<Secondary::IStylesStaticModelsService> staticModelsService,
                           std::shared_ptr<Secondary::INewStylesAvailableService> newStylesAvailableService,
                           std::shared_ptr<Secondary::IStylesEventsListener> stylesEventsListener,
                           std::shared_ptr<Secondary::IStyleControllerFactory> controllerFactory)
    : staticModelsService_(std::move(staticModelsService)),
      newStylesAvailableService_(std::move(newStylesAvailableService)),
      stylesEventsListener_(std::move(stylesEventsListener)),
      controllerFactory_(std::move(controllerFactory)) {}

void StylesSystem::Initialize() {
    // A repeated call starts from an empty map, so earlier controllers are not listed beside the
    // new ones.
    styles_.clear();
    if (!staticModelsService_ || !controllerFactory_) return;
    for (const auto& [id, staticModel] : staticModelsService_->Styles()) {
        if (!staticModel) continue;
        auto controller = controllerFactory_->Create(std::make_shared<StyleModel>(staticModel));
        if (!controller) continue;
        controller->SetLevelRequisites();
        styles_[controller->Type()].push_back(controller);
        if (staticModel->isUnlocked) SetStyleChecked(*controller, true);
    }
}

void StylesSystem::Dispose() {
    for (const auto& [type, list] : styles_) {
        for (const auto& style : list) style->Dispose();
    }
    styles_.clear();
}

std::shared_ptr<StyleController> StylesSystem::Find(eStyleType type, const std::string& id) const {
    if (const auto it = styles_.find(type); it != styles_.end()) {
        for (const auto& style : it->second) {
            if (style->ID() == id) return style;
        }
    }
    platform::Log::Error("Style " + TypeName(type) + " of id " + id + " not found!");
    return nullptr;
}

IStylesSystem::StyleList StylesSystem::Find(eStyleType type, const Filter& filter) const {
    StyleList found;
    const auto it = styles_.find(type);
    if (it == styles_.end()) return found;
    for (const auto& style : it->second) {
        // An empty filter accepts every style of the type.
        if (!filter || filter(*style)) found.push_back(style);
    }
    return found;
}

void StylesSystem::TrySendNewStyleAvailableEvent() {
    if (!newStylesAvailableService_ || !stylesEventsListener_) return;
    // One call sends at most one event, even when both types have something new.
    if (newStylesAvailableService_->IsNewStyleAvailableAndUnchecked(eStyleType::Hair) ||
        newStylesAvailableService_->IsNewStyleAvailableAndUnchecked(eStyleType::Beard))
        stylesEventsListener_->OnNewStyleAvailable();
}

void StylesSystem::SetStyleChecked(const StyleController& style, bool isChecked) {
    if (newStylesAvailableService_) newStylesAvailableService_->SetStyleAsChecked(style, isChecked);
}

bool StylesSystem::IsStyleChecked(const StyleController& style) const {
    // Without the service every style counts as not checked.
    return newStylesAvailableService_ && newStylesAvailableService_->IsStyleChecked(style);
}

StylesSystemPersistentModel StylesSystemPersistenceService::GeneratePersistentData() const {
    StylesSystemPersistentModel record;
    // The optional is filled even when there are no styles: the loop dereferences it, and the
    // record then holds an empty map instead of none.
    record.styles.emplace();
    for (const auto& [type, list] : stylesSystem_->Styles()) {
        for (const auto& style : list) (*record.styles)[style->ID()] = style->Save();
    }
    return record;
}

void StylesSystemPersistenceService::LoadPersistentData(const StylesSystemPersistentModel* saveModel) {
    if (!saveModel || !saveModel->styles) return;
    const auto& styles = stylesSystem_->Styles();
    for (const auto& [id, record] : *saveModel->styles) {
        // A stored number with no group, such as 7, finds nothing here and the record is skipped.
        const auto list = styles.find(static_cast<eStyleType>(record.type));
        if (list == styles.end()) continue;
        for (const auto& style : list->second) {
            // A saved id that is not among the current styles matches nothing, and a style without
            // a record keeps the state it had.
            if (style->ID() == id) style->Load(record);
        }
    }
}

}  // namespace salon::rules
