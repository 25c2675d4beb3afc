/*
 * Declares the in-memory collection of styles and the service that saves and restores it. The
 * collection owns the map and lends it out by const reference; the persistence side reaches it
 * only through IStylesSystem and calls Save or Load on the controllers it finds there. Initialize
 * has to fill the map before lookups or loading can find a style.
 */
#pragma once

#include <memory>
#include <string>

#include "salon/rules/styles/IStylesSystem.h"
#include "salon/rules/styles/Secondary/INewStylesAvailableService.h"
#include "salon/rules/styles/Secondary/IStyleControllerFactory.h"
#include "salon/rules/styles/Secondary/IStylesEventsListener.h"
#include "salon/rules/styles/Secondary/IStylesStaticModelsService.h"

namespace salon::rules {

// Every style of the game data, grouped by type in the table's order.
class StylesSystem : public IStylesSystem {
  public:
    StylesSystem(std::shared_ptr<Secondary::IStylesStaticModelsService> staticModelsService,
                 std::shared_ptr<Secondary::INewStylesAvailableService> newStylesAvailableService,
                 std::shared_ptr<Secondary::IStylesEventsListener> stylesEventsListener,
                 std::shared_ptr<Secondary::IStyleControllerFactory> controllerFactory);

    // The reference shows the live map: Initialize and Dispose change what it holds, and iterators
    // into it do not survive them.
    [[nodiscard]] const StyleMap& Styles() const override { return styles_; }
    void Initialize() override;
    void Dispose() override;
    [[nodiscard]] std::shared_ptr<StyleController> Find(eStyleType type,
                                                        const std::string& id) const override;
    [[nodiscard]] StyleList Find(eStyleType type, const Filter& filter) const override;
    void TrySendNewStyleAvailableEvent() override;
    void SetStyleChecked(const StyleController& style, bool isChecked = true) override;
    [[nodiscard]] bool IsStyleChecked(const StyleController& style) const override;

  private:
    // Initialize builds nothing if this or the factory is null; the other two may be null, and
    // then checks and events are skipped.
    std::shared_ptr<Secondary::IStylesStaticModelsService> staticModelsService_;
    std::shared_ptr<Secondary::INewStylesAvailableService> newStylesAvailableService_;
    std::shared_ptr<Secondary::IStylesEventsListener> stylesEventsListener_;
    std::shared_ptr<Secondary::IStyleControllerFactory> controllerFactory_;
    StyleMap styles_;
};

class StylesSystemPersistenceService : public IStylesPersistenceService {
  public:
    explicit StylesSystemPersistenceService(std::shared_ptr<IStylesSystem> stylesSystem)
        : stylesSystem_(std::move(stylesSystem)) {}

    [[nodiscard]] StylesSystemPersistentModel GeneratePersistentData() const override;
    void LoadPersistentData(const StylesSystemPersistentModel* saveModel) override;

  private:
    // Must not be null, since both saving and loading dereference it.
    std::shared_ptr<IStylesSystem> stylesSystem_;
};

}  // namespace salon::rules
