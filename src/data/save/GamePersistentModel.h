#pragma once

#include "data/save/GamePersistentModelBase.h"

namespace data::save {

// The game's root save record. The salon's modules add their members here; until they do it carries only
// the base's timestamp.
class GamePersistentModel : public GamePersistentModelBase {
  public:
    template <class V>
    void Describe(V& v) {
        GamePersistentModelBase::Describe(v);
    }
};

}  // namespace data::save
