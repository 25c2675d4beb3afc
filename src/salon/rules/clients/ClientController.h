#pragma once

#include <memory>
#include <optional>
#include <string>

#include "salon/rules/clients/ClientModel.h"
#include "salon/rules/clients/ClientSubControllerFactories.h"
#include "salon/rules/employees/Secondary/IServedClient.h"
#include "salon/rules/people/VeskoPeopleController.h"

namespace salon::rules {

// A client: a salon person with requests, a wallet, styles shown from its requests, gameplay navigation
// and a wait in the waiting area. Its behaviour is its state machine's; the game's actions drive it.
class ClientController : public VeskoPeopleController, public Secondary::IServedClient {
  public:
    ClientController(std::unique_ptr<ClientModel> model, Services services);
    ~ClientController() override;

    // The base's, then the client's sub-controller factories; without bound factories the sub-controllers
    // are injected from this container.
    void Inject(platform::DiContainer& container) override;

    [[nodiscard]] ClientModel& clientModel() { return static_cast<ClientModel&>(model()); }
    [[nodiscard]] const ClientModel& clientModel() const { return static_cast<const ClientModel&>(model()); }

    // None before Initialize and after Dispose.
    [[nodiscard]] const std::shared_ptr<PeopleStylesSubController>& Styles() const { return styles_; }
    [[nodiscard]] const std::shared_ptr<PeopleRequestsSubController>& Requests() const { return requests_; }
    [[nodiscard]] const std::shared_ptr<ClientWalletSubController>& Wallet() const { return wallet_; }
    [[nodiscard]] const std::shared_ptr<PeopleGameplayNavigationSubController>& GameplayNavigation() const {
        return gameplayNavigation_;
    }
    [[nodiscard]] const std::shared_ptr<ClientWaitingSubController>& Waiting() const { return waiting_; }

    [[nodiscard]] std::optional<eStyleType> CurrentRequestStyleType() const override;
    // Sends it the employee deactivation event.
    void OnServingEmployeeDeactivated() override;

    // The behaviour sub-machine running now: "None" without an enabled machine, "Selector" while the root
    // machine "Main" runs, otherwise the sub-machine's name up to "SubFSM" (QueueSubFSM gives Queue).
    [[nodiscard]] std::string State() const;

    // Sub-machine names end in this.
    static constexpr std::string_view SUB_FSM_SUFFIX = "SubFSM";

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    // The visual first, then hair and beard from freshly drawn requests.
    void SpawnInWorldInternal() override;

  private:
    void BindStyleContainers();
    void SetStylesFromRequests();

    std::shared_ptr<const ClientSubControllerFactories> clientFactories_;
    std::shared_ptr<PeopleStylesSubController> styles_;
    std::shared_ptr<PeopleRequestsSubController> requests_;
    std::shared_ptr<ClientWalletSubController> wallet_;
    std::shared_ptr<PeopleGameplayNavigationSubController> gameplayNavigation_;
    std::shared_ptr<ClientWaitingSubController> waiting_;
};

}  // namespace salon::rules
