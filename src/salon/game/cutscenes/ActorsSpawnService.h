#pragma once

#include <memory>
#include <string_view>

#include "salon/rules/actors/Secondary/IActorsSpawnService.h"

namespace modules::people::Primary {
class IPeopleSystem;
}

namespace salon::game::cutscenes {

// Makes actors as people of the people system, each of its type's template under the lowest free id.
class ActorsSpawnService final : public rules::Secondary::IActorsSpawnService {
  public:
    static constexpr std::string_view CLIENT_ACTOR = "VESKO_CLIENT_ACTOR";
    static constexpr std::string_view SPECIFIC_CLIENT_ACTOR = "VESKO_SPECIFIC_CLIENT_ACTOR";
    static constexpr std::string_view EMPLOYEE_ACTOR = "VESKO_EMPLOYEE_ACTOR";
    static constexpr std::string_view MAINCHARACTER_ACTOR = "VESKO_MAINCHARACTER_ACTOR";
    static constexpr std::string_view STORY_ACTOR = "VESKO_STORY_ACTOR";

    explicit ActorsSpawnService(std::shared_ptr<modules::people::Primary::IPeopleSystem> peopleSystem)
        : peopleSystem_(std::move(peopleSystem)) {}

    std::shared_ptr<rules::ActorController> Spawn(rules::eActorType type,
                                                  rules::eDialogCharacterType name) override;
    std::shared_ptr<rules::ClientActorController> SpawnClient(int hair, int beard,
                                                              rules::eStyleColorType hairColor,
                                                              rules::eStyleColorType beardColor) override;
    void Despawn(rules::ActorController& actor) override;

    [[nodiscard]] static std::string_view TemplateOf(rules::eActorType type);
    // The lowest free id from the last one handed out; not advanced past the id it answers.
    [[nodiscard]] int NextFreeId();
    [[nodiscard]] int LastId() const { return lastId_; }

  private:
    std::shared_ptr<rules::ActorController> SpawnInternal(rules::eActorType type,
                                                          rules::eDialogCharacterType name);

    std::shared_ptr<modules::people::Primary::IPeopleSystem> peopleSystem_;
    int lastId_ = 0;
};

}  // namespace salon::game::cutscenes
