/*
 * Turns a message's text type into a MessageType through the name table in the header.
 */
#include "data/records/inbox/Message.h"

#include <typeinfo>

#include "core/text/StringExtensions.h"
#include "platform/log/Log.h"
#include "platform/log/TypeName.h"

namespace data::records::inbox {

Message::MessageType Message::GetType() const {
    // A missing type gives NONE without logging.
    if (!type) return MessageType::NONE;
    std::string_view text = *type;
    constexpr std::string_view blanks = " \t\r\n\v\f";
    // For " gacha\n" the first non-blank is 1 and the last 5, so substr(1, 5) gives "gacha". Blank
    // text becomes empty, since substr(npos) would throw.
    const auto first = text.find_first_not_of(blanks);
    text = first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(blanks) - first + 1);
    const std::string upper = core::StringExtensions::ToUpper(text);
    for (const auto& [member, name] : JsonEnumNames(MessageType::NONE)) {
        if (name == upper) return member;
    }
    platform::Log::Error(std::string(text) + " is not defined for type " +
                         platform::TypeName(typeid(MessageType)));
    return MessageType::NONE;
}

}  // namespace data::records::inbox
