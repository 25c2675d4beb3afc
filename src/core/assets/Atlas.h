#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets/SpriteData.h"
#include "platform/assets/Sprite.h"
#include "platform/objects/Cloneable.h"

namespace core::assets {

// The legacy atlas: authored sprite entries, looked up by name once Setup has run.
class Atlas : public platform::Cloneable<Atlas> {
  public:
    std::vector<SpriteData> spritesData;

    // Fills the lookup table from the entries in order; the first entry of a name wins.
    void Setup();
    // Appends an entry unless one of that name exists.
    void AddSprite(const std::string& name, std::shared_ptr<platform::Sprite> sprite);
    [[nodiscard]] std::shared_ptr<platform::Sprite> GetSprite(std::string_view name) const;

    static constexpr std::string_view kTypeName = "Atlas";
    template <class V>
    void Describe(V& v) {
        v.Custom("spritesData", [this](const auto& in) { ReadSprites(in.value()); });
    }
    // Entries {"name", "sprite"(, default the name)}; one without a name is logged and skipped.
    void ReadSprites(const nlohmann::ordered_json& entries);

  private:
    std::map<std::string, std::shared_ptr<platform::Sprite>, std::less<>> atlasDict;
};

}  // namespace core::assets
