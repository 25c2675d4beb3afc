#pragma once

#include <memory>
#include <string>

#include "salon/rules/actors/ActorModel.h"
#include "salon/rules/people/VeskoPeopleController.h"
#include "salon/rules/styles/StyleEnums.h"

namespace salon::rules {

class PeopleStylesSubController;

// A cut-scene actor: a salon person whose visual is its dialog character's ("StoryActor_love_interest").
class ActorController : public VeskoPeopleController {
  public:
    ActorController(std::unique_ptr<ActorModel> model, Services services);

    [[nodiscard]] ActorModel& actorModel() { return static_cast<ActorModel&>(model()); }
    [[nodiscard]] const ActorModel& actorModel() const { return static_cast<const ActorModel&>(model()); }

  protected:
    [[nodiscard]] std::string GetVisualSuffix() override;
};

// A client actor: a random visual of its family, and hair and beard shown messy or tidy on command.
class ClientActorController : public ActorController {
  public:
    ClientActorController(std::unique_ptr<ClientActorModel> model, Services services);
    ~ClientActorController() override;

    void Inject(platform::DiContainer& container) override;

    [[nodiscard]] ClientActorModel& clientActorModel() { return static_cast<ClientActorModel&>(model()); }
    // None before Initialize and after Dispose.
    [[nodiscard]] const std::shared_ptr<PeopleStylesSubController>& Styles() const { return styles_; }

    // The model's style and colour of the type, shown messy or tidy; nothing without a style of the type
    // or before the actor is in the world.
    void SpawnMessyStyle(eStyleType type) { SpawnStyle(type, false); }
    void SpawnTidyStyle(eStyleType type) { SpawnStyle(type, true); }
    [[nodiscard]] std::string RandomVisualSuffix();

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SpawnInWorldInternal() override;
    [[nodiscard]] std::string GetVisualSuffix() override { return RandomVisualSuffix(); }

  private:
    void SpawnStyle(eStyleType type, bool tidy);

    platform::ContainerHandle injector_;
    std::shared_ptr<PeopleStylesSubController> styles_;
};

}  // namespace salon::rules
