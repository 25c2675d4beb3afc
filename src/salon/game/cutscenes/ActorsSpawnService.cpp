#include "salon/game/cutscenes/ActorsSpawnService.h"

#include <string>

#include "modules/people/Primary/IPeopleSystem.h"
#include "platform/log/Log.h"
#include "salon/rules/actors/ActorController.h"

namespace salon::game::cutscenes {

using rules::eActorType;

std::string_view ActorsSpawnService::TemplateOf(eActorType type) {
    switch (type) {
        case eActorType::SpecificClient:
            return SPECIFIC_CLIENT_ACTOR;
        case eActorType::Employee:
            return EMPLOYEE_ACTOR;
        case eActorType::MainCharacter:
            return MAINCHARACTER_ACTOR;
        case eActorType::Story:
            return STORY_ACTOR;
        default:
            return CLIENT_ACTOR;
    }
}

int ActorsSpawnService::NextFreeId() {
    if (!peopleSystem_) return lastId_;
    while (peopleSystem_->Find(lastId_)) ++lastId_;
    return lastId_;
}

std::shared_ptr<rules::ActorController> ActorsSpawnService::SpawnInternal(eActorType type,
                                                                          rules::eDialogCharacterType name) {
    const std::string templateId(TemplateOf(type));
    if (!peopleSystem_) {
        platform::Log::Error("#CutScene# No people system to spawn an actor " + templateId);
        return nullptr;
    }
    const int id = NextFreeId();
    auto person = peopleSystem_->Spawn(id, templateId);
    auto actor = std::dynamic_pointer_cast<rules::ActorController>(person);
    if (!actor) {
        // A template the people system lacks, or one that makes no actor: nothing of it stays behind.
        platform::Log::Error("#CutScene# The people template " + templateId + " gives no actor");
        if (person) peopleSystem_->Despawn(id);
        return nullptr;
    }
    actor->actorModel().SetActorType(type);
    actor->actorModel().SetActorName(name);
    return actor;
}

std::shared_ptr<rules::ActorController> ActorsSpawnService::Spawn(eActorType type,
                                                                  rules::eDialogCharacterType name) {
    auto actor = SpawnInternal(type, name);
    if (actor) actor->SpawnInWorld();
    return actor;
}

std::shared_ptr<rules::ClientActorController> ActorsSpawnService::SpawnClient(
    int hair, int beard, rules::eStyleColorType hairColor, rules::eStyleColorType beardColor) {
    const eActorType type = hair == -1 && beard == -1 ? eActorType::RandomClient : eActorType::SpecificClient;
    auto actor = SpawnInternal(type, rules::eDialogCharacterType::NONE);
    auto client = std::dynamic_pointer_cast<rules::ClientActorController>(actor);
    if (!client) {
        // A template that makes an actor but no client actor: nothing of it stays behind.
        if (actor) {
            platform::Log::Error("#CutScene# The people template " + std::string(TemplateOf(type)) +
                                 " gives no client actor");
            peopleSystem_->Despawn(actor->Id());
        }
        return nullptr;
    }
    client->clientActorModel().HairColor = hairColor;
    client->clientActorModel().BeardColor = beardColor;
    client->SpawnInWorld();
    return client;
}

void ActorsSpawnService::Despawn(rules::ActorController& actor) {
    if (peopleSystem_) peopleSystem_->Despawn(actor.Id());
}

}  // namespace salon::game::cutscenes
