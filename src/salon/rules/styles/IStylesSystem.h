#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "salon/rules/styles/StyleController.h"
#include "salon/rules/styles/StyleSaveModel.h"

namespace salon::rules {

class IStylesSystem {
  public:
    using StyleList = std::vector<std::shared_ptr<StyleController>>;
    using StyleMap = std::map<eStyleType, StyleList>;
    using Filter = std::function<bool(const StyleController&)>;

    virtual ~IStylesSystem() = default;
    [[nodiscard]] virtual const StyleMap& Styles() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // None, logged, when the type has no style of that id.
    [[nodiscard]] virtual std::shared_ptr<StyleController> Find(eStyleType type,
                                                                const std::string& id) const = 0;
    [[nodiscard]] virtual StyleList Find(eStyleType type, const Filter& filter) const = 0;
    // Announces a new unchecked hair or beard style; called when reputation is gained.
    virtual void TrySendNewStyleAvailableEvent() = 0;
    virtual void SetStyleChecked(const StyleController& style, bool isChecked = true) = 0;
    [[nodiscard]] virtual bool IsStyleChecked(const StyleController& style) const = 0;
};

class IStylesPersistenceService {
  public:
    virtual ~IStylesPersistenceService() = default;
    [[nodiscard]] virtual StylesSystemPersistentModel GeneratePersistentData() const = 0;
    // Nothing for none; saved ids no style has are ignored; unsaved styles keep their level.
    virtual void LoadPersistentData(const StylesSystemPersistentModel* saveModel) = 0;
};

}  // namespace salon::rules
