/*
 * Declares a sprite lookup by name, so callers need not know which class implements it.
 */
#pragma once

#include <memory>
#include <string>

namespace platform {
class Sprite;
}

namespace core::assets {

class IProvideFromAtlas {
  public:
    virtual ~IProvideFromAtlas() = default;
    virtual std::shared_ptr<platform::Sprite> ProvideSpriteFromAtlasByName(const std::string& name) = 0;
};

}  // namespace core::assets
