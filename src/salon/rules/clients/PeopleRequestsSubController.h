#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "modules/time/Primary/ITimeService.h"
#include "platform/values/Random.h"
#include "salon/rules/clients/ClientRequestModel.h"
#include "salon/rules/styles/IStylesSystem.h"
#include "salon/rules/zones/Primary/IBonusService.h"

namespace platform {
class DiContainer;
}

namespace salon::rules {

class ClientController;
class EmployeeController;

// What a client wants (a hair style, a beard style or both, in one colour), which request is served now,
// who serves it and the payment flags set on the way.
//
// Draws: the style colour and the style picked within a category come from the engine's shared generator;
// the category tests and the choice of kinds come from a generator made afresh for each use and seeded
// with the server time in whole seconds, so clients created within one second decide alike.
class PeopleRequestsSubController {
  public:
    struct Services {
        std::shared_ptr<IStylesSystem> stylesSystem;
        std::shared_ptr<IBonusService> bonusService;  // none adds no bonus
        std::shared_ptr<modules::time::Primary::ITimeService> timeService;
        std::shared_ptr<platform::Random> random;  // the engine's shared generator
    };
    using Factory = std::function<std::shared_ptr<PeopleRequestsSubController>(ClientController&)>;
    using Requests = std::vector<std::pair<eStyleType, std::shared_ptr<ClientRequestModel>>>;

    explicit PeopleRequestsSubController(ClientController& client);
    PeopleRequestsSubController(std::weak_ptr<ClientController> client, Services services);
    // The styles system, bonus service, time service and the engine's shared generator, each when bound.
    void Inject(platform::DiContainer& container);

    void Initialize();
    void Dispose();
    // Replaces the requests with a fresh choice; a client always gets one unless no style is available.
    void GenerateRequests();

    [[nodiscard]] const Requests& AllRequests() const { return requests_; }
    [[nodiscard]] std::shared_ptr<ClientRequestModel> GetRequest(eStyleType type) const;
    [[nodiscard]] std::shared_ptr<ClientRequestModel> GetHairRequest() const {
        return GetRequest(eStyleType::Hair);
    }
    [[nodiscard]] std::shared_ptr<ClientRequestModel> GetBeardRequest() const {
        return GetRequest(eStyleType::Beard);
    }
    // The first request whose style is unlocked and not yet done; none when there is none.
    void SetUnfulfilledRequestAsCurrent();
    // The first request no employee has taken in hand; none when there is none.
    void SetUnattendedRequestAsCurrent();
    // Basic with no request.
    [[nodiscard]] eStyleCategory HighestCategoryFromRequests() const;

    // The employee also takes this client as its current one.
    void AssignEmployee(const std::shared_ptr<EmployeeController>& employee);
    // The employee lets go of this client only when it is still its current one.
    void UnassignEmployee();
    [[nodiscard]] std::shared_ptr<EmployeeController> EmployeeAttending() const {
        return employeeAttending_.lock();
    }

    [[nodiscard]] const std::shared_ptr<ClientRequestModel>& CurrentRequest() const {
        return currentRequest_;
    }
    void SetCurrentRequest(std::shared_ptr<ClientRequestModel> request) {
        currentRequest_ = std::move(request);
    }

    bool HaveDoubledMoney = false;
    bool HaveDoubledReputation = false;
    bool HaveTripledMoney = false;
    bool HaveTripledReputation = false;
    bool HasUsedShampooChair = false;

  private:
    using StyleList = IStylesSystem::StyleList;

    [[nodiscard]] StyleList AvailableStyles(eStyleType type) const;
    [[nodiscard]] platform::Random SeededGenerator() const;
    [[nodiscard]] platform::Random& RandomSource() const;
    [[nodiscard]] int Uniform(int count) const;
    void AddRequest(const StyleList& styles, eStyleColorType color);
    [[nodiscard]] std::shared_ptr<StyleController> TryCategory(const StyleList& styles,
                                                               eStyleCategory category) const;
    void Store(std::shared_ptr<StyleController> style, eStyleColorType color);

    std::weak_ptr<ClientController> client_;
    Services services_;
    mutable std::shared_ptr<platform::Random> ownRandom_;  // only while no shared generator is injected
    Requests requests_;
    std::shared_ptr<ClientRequestModel> currentRequest_;
    std::weak_ptr<EmployeeController> employeeAttending_;
};

}  // namespace salon::rules
