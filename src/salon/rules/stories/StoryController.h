#pragma once

#include <memory>

#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/stories/Secondary/IStoryEventsListener.h"
#include "salon/rules/stories/StoriesSaveModel.h"
#include "salon/rules/stories/StoryStaticModel.h"

namespace salon::rules {

// One story: playable once its resource and level reach the record's needs; played for good once its
// cut-scene has ended.
class StoryController {
  public:
    StoryController(std::shared_ptr<StoryModel> model, std::shared_ptr<ICurrencyService> currencyService,
                    std::shared_ptr<IEmployeesSystem> employeesSystem,
                    std::shared_ptr<Secondary::IStoryEventsListener> eventsListener);

    [[nodiscard]] const std::shared_ptr<StoryModel>& Model() const { return model_; }
    [[nodiscard]] bool IsPlayed() const { return model_->played; }
    [[nodiscard]] const StoryStaticModel& StaticModel() const { return *model_->template_; }

    void Initialize() {}
    void Dispose() {}
    // Whether it was played does not enter.
    [[nodiscard]] bool CanBePlayed() const;
    // Side: the employee's attended clients; Main: the reputation; otherwise 0.
    [[nodiscard]] int GetCurrentResource() const;
    // Side: the employee's level; otherwise 0.
    [[nodiscard]] int GetCurrentLevel() const;
    // Tells the listener while the story can be played and is not.
    void TrySendUnlockedEnvent();
    void Play();
    void Finish();
    void LoadPersistentData(const StorySaveModel& record) { model_->played = record.played; }
    [[nodiscard]] StorySaveModel GeneratePersistentData() const { return StorySaveModel(*model_); }

  private:
    std::shared_ptr<StoryModel> model_;
    std::shared_ptr<ICurrencyService> currencyService_;
    std::shared_ptr<IEmployeesSystem> employeesSystem_;
    std::shared_ptr<Secondary::IStoryEventsListener> eventsListener_;
};

// Makes story controllers with their services.
class StoryControllerFactory {
  public:
    StoryControllerFactory(std::shared_ptr<ICurrencyService> currencyService,
                           std::shared_ptr<IEmployeesSystem> employeesSystem,
                           std::shared_ptr<Secondary::IStoryEventsListener> eventsListener)
        : currencyService_(std::move(currencyService)),
          employeesSystem_(std::move(employeesSystem)),
          eventsListener_(std::move(eventsListener)) {}
    virtual ~StoryControllerFactory() = default;

    [[nodiscard]] virtual std::shared_ptr<StoryController> Create(std::shared_ptr<StoryModel> model) {
        return std::make_shared<StoryController>(std::move(model), currencyService_, employeesSystem_,
                                                 eventsListener_);
    }

  private:
    std::shared_ptr<ICurrencyService> currencyService_;
    std::shared_ptr<IEmployeesSystem> employeesSystem_;
    std::shared_ptr<Secondary::IStoryEventsListener> eventsListener_;
};

}  // namespace salon::rules
