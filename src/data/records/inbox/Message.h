/*
 * Carries one inbox message between JSON and the program, with Describe pairing each field with
 * its JSON name. The type stays as the text that was read, so an unknown name is kept in the
 * field. GetType interprets that text on each call, using the name table below the class.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "data/records/inbox/BodyType.h"
#include "data/records/inbox/TextType.h"

namespace data::records::inbox {

// One inbox message.
class Message {
  public:
    enum class MessageType {
        NONE = 0,
        MESSAGE = 1,
        REWARDS = 2,
        GACHA = 3,
        FRIEND_REQUEST = 4,
        MESSAGE_FROM = 5
    };

    virtual ~Message() = default;

    std::optional<std::string> id;
    std::optional<std::string> from;  // sender
    std::optional<std::string> type;  // a MessageType name
    std::optional<TextType> title;
    int expiration = 0;
    // None when the message has no body, so check it before reading the text or loot inside.
    std::optional<BodyType> body;
    std::optional<std::string> gacha;

    // "type", trimmed, by name regardless of case; a text naming no value logs and gives NONE.
    [[nodiscard]] MessageType GetType() const;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("from", from);
        v("type", type);
        v("title", title);
        v("expiration", expiration);
        v("body", body);
        v("gacha", gacha);
    }
};

// GetType compares these names with upper-cased text, so a name holding a lower-case letter would
// never match. The argument's value is ignored; its type selects the overload.
constexpr auto JsonEnumNames(Message::MessageType) {
    using T = Message::MessageType;
    return std::to_array<std::pair<T, std::string_view>>({{T::NONE, "NONE"},
                                                          {T::MESSAGE, "MESSAGE"},
                                                          {T::REWARDS, "REWARDS"},
                                                          {T::GACHA, "GACHA"},
                                                          {T::FRIEND_REQUEST, "FRIEND_REQUEST"},
                                                          {T::MESSAGE_FROM, "MESSAGE_FROM"}});
}

}  // namespace data::records::inbox
