#pragma once

#include <memory>

#include "salon/rules/actors/eActorType.h"
#include "salon/rules/people/VeskoPeopleModel.h"
#include "salon/rules/stories/eDialogCharacterType.h"
#include "salon/rules/styles/StyleColor.h"

namespace salon::rules {

class StyleController;

// A cut-scene actor: its kind and the dialog character whose visual it shows.
class ActorModel : public VeskoPeopleModel {
  public:
    using VeskoPeopleModel::VeskoPeopleModel;

    [[nodiscard]] eActorType ActorType() const { return actorType_; }
    [[nodiscard]] eDialogCharacterType ActorName() const { return actorName_; }
    void SetActorType(eActorType type) { actorType_ = type; }
    void SetActorName(eDialogCharacterType name) { actorName_ = name; }

  private:
    eActorType actorType_ = eActorType::None;
    eDialogCharacterType actorName_ = eDialogCharacterType::NONE;
};

// A client actor also wears a hair and a beard style in their colours (shown on command).
class ClientActorModel : public ActorModel {
  public:
    using ActorModel::ActorModel;

    std::shared_ptr<StyleController> HairStyle;
    std::shared_ptr<StyleController> BeardStyle;
    eStyleColorType HairColor = eStyleColorType::Brown;
    eStyleColorType BeardColor = eStyleColorType::Brown;
};

}  // namespace salon::rules
