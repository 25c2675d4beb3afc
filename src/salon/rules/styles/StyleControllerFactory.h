/*
 * Holds the four shared services and hands copies of those pointers, with the caller's model, to
 * every controller it makes, so controllers from one factory act on the same currency, statistics,
 * events and new-style state. The model is the only thing that differs between two calls.
 */
#pragma once

#include <memory>

#include "salon/rules/styles/Secondary/IStyleControllerFactory.h"
#include "salon/rules/styles/StyleController.h"

namespace salon::rules {

// Makes style controllers over the services every style shares.
class StyleControllerFactory : public Secondary::IStyleControllerFactory {
  public:
    StyleControllerFactory(std::shared_ptr<ICurrencyService> currencyService,
                           std::shared_ptr<modules::statistics::Primary::IStatisticsSystem> statistics,
                           std::shared_ptr<IGameplayEventsListener> gameplayEventsListener,
                           std::shared_ptr<Secondary::INewStylesAvailableService> newStylesAvailableService)
        : currencyService_(std::move(currencyService)),
          statistics_(std::move(statistics)),
          gameplayEventsListener_(std::move(gameplayEventsListener)),
          newStylesAvailableService_(std::move(newStylesAvailableService)) {}

    [[nodiscard]] std::shared_ptr<StyleController> Create(std::shared_ptr<StyleModel> model) override {
        // The services are copied because later calls need them again, while the model is moved
        // on. StylesSystem::Initialize sets the requisites on the result as its next step.
        return std::make_shared<StyleController>(currencyService_, statistics_, gameplayEventsListener_,
                                                 newStylesAvailableService_, std::move(model));
    }

  private:
    std::shared_ptr<ICurrencyService> currencyService_;
    std::shared_ptr<modules::statistics::Primary::IStatisticsSystem> statistics_;
    std::shared_ptr<IGameplayEventsListener> gameplayEventsListener_;
    std::shared_ptr<Secondary::INewStylesAvailableService> newStylesAvailableService_;
};

}  // namespace salon::rules
