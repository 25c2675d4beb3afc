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
        : _currencyService(std::move(currencyService)),
          _statistics(std::move(statistics)),
          _gameplayEventsListener(std::move(gameplayEventsListener)),
          _newStylesAvailableService(std::move(newStylesAvailableService)) {}

    [[nodiscard]] std::shared_ptr<StyleController> Create(std::shared_ptr<StyleModel> model) override {
        return std::make_shared<StyleController>(_currencyService, _statistics, _gameplayEventsListener,
                                                 _newStylesAvailableService, std::move(model));
    }

  private:
    std::shared_ptr<ICurrencyService> _currencyService;
    std::shared_ptr<modules::statistics::Primary::IStatisticsSystem> _statistics;
    std::shared_ptr<IGameplayEventsListener> _gameplayEventsListener;
    std::shared_ptr<Secondary::INewStylesAvailableService> _newStylesAvailableService;
};

}  // namespace salon::rules
