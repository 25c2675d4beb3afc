#pragma once

#include <memory>

namespace data::records::templates {

// Builds a character of type TCharacter from its definition and the player's record.
template <class TCharacter, class TStatic, class TDynamic>
class ICharacterFactory {
  public:
    virtual ~ICharacterFactory() = default;

    [[nodiscard]] virtual std::shared_ptr<TCharacter> Create(std::shared_ptr<TStatic> templateModel,
                                                             std::shared_ptr<TDynamic> data) = 0;
};

}  // namespace data::records::templates
