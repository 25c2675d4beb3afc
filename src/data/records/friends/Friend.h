#pragma once

#include <optional>
#include <string>

namespace data::records::friends {

// One friend of the player, as the server sends it.
class Friend {
  public:
    virtual ~Friend() = default;

    std::optional<std::string> Nick;
    std::optional<std::string> Avatar;  // avatar id
    int Level = 0;
    int LastConnection = 0;  // Unix seconds
    bool todayGifted = false;

    template <class V>
    void Describe(V& v) {
        v("Nick", Nick);
        v("Avatar", Avatar);
        v("Level", Level);
        v("LastConnection", LastConnection);
        v("todayGifted", todayGifted);
    }
};

}  // namespace data::records::friends
