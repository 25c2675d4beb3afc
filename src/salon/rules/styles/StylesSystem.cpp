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
    : _staticModelsService(std::move(staticModelsService)),
      _newStylesAvailableService(std::move(newStylesAvailableService)),
      _stylesEventsListener(std::move(stylesEventsListener)),
      _controllerFactory(std::move(controllerFactory)) {}

void StylesSystem::Initialize() {
    _styles.clear();
    if (!_staticModelsService || !_controllerFactory) return;
    for (const auto& [id, staticModel] : _staticModelsService->Styles()) {
        if (!staticModel) continue;
        auto controller = _controllerFactory->Create(std::make_shared<StyleModel>(staticModel));
        if (!controller) continue;
        controller->SetLevelRequisites();
        _styles[controller->Type()].push_back(controller);
        if (staticModel->isUnlocked) SetStyleChecked(*controller, true);
    }
}

void StylesSystem::Dispose() {
    for (const auto& [type, list] : _styles) {
        for (const auto& style : list) style->Dispose();
    }
    _styles.clear();
}

std::shared_ptr<StyleController> StylesSystem::Find(eStyleType type, const std::string& id) const {
    if (const auto it = _styles.find(type); it != _styles.end()) {
        for (const auto& style : it->second) {
            if (style->ID() == id) return style;
        }
    }
    platform::Log::Error("Style " + TypeName(type) + " of id " + id + " not found!");
    return nullptr;
}

IStylesSystem::StyleList StylesSystem::Find(eStyleType type, const Filter& filter) const {
    StyleList found;
    const auto it = _styles.find(type);
    if (it == _styles.end()) return found;
    for (const auto& style : it->second) {
        if (!filter || filter(*style)) found.push_back(style);
    }
    return found;
}

void StylesSystem::TrySendNewStyleAvailableEvent() {
    if (!_newStylesAvailableService || !_stylesEventsListener) return;
    if (_newStylesAvailableService->IsNewStyleAvailableAndUnchecked(eStyleType::Hair) ||
        _newStylesAvailableService->IsNewStyleAvailableAndUnchecked(eStyleType::Beard))
        _stylesEventsListener->OnNewStyleAvailable();
}

void StylesSystem::SetStyleChecked(const StyleController& style, bool isChecked) {
    if (_newStylesAvailableService) _newStylesAvailableService->SetStyleAsChecked(style, isChecked);
}

bool StylesSystem::IsStyleChecked(const StyleController& style) const {
    return _newStylesAvailableService && _newStylesAvailableService->IsStyleChecked(style);
}

StylesSystemPersistentModel StylesSystemPersistenceService::GeneratePersistentData() const {
    StylesSystemPersistentModel record;
    record.styles.emplace();
    for (const auto& [type, list] : _stylesSystem->Styles()) {
        for (const auto& style : list) (*record.styles)[style->ID()] = style->Save();
    }
    return record;
}

void StylesSystemPersistenceService::LoadPersistentData(const StylesSystemPersistentModel* saveModel) {
    if (!saveModel || !saveModel->styles) return;
    const auto& styles = _stylesSystem->Styles();
    for (const auto& [id, record] : *saveModel->styles) {
        const auto list = styles.find(static_cast<eStyleType>(record.type));
        if (list == styles.end()) continue;
        for (const auto& style : list->second) {
            if (style->ID() == id) style->Load(record);
        }
    }
}

}  // namespace salon::rules
