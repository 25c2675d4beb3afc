#include "platform/json/JsonDocument.h"

// The non-const iterator is left to the units that use it: its conversion from the const one does not
// compile for every member.
template class nlohmann::basic_json<nlohmann::ordered_map>;
template class nlohmann::detail::iter_impl<const nlohmann::ordered_json>;
template class nlohmann::ordered_map<std::string, nlohmann::ordered_json>;
template class nlohmann::detail::serializer<nlohmann::ordered_json>;
template class nlohmann::detail::json_sax_dom_parser<nlohmann::ordered_json>;
template class nlohmann::detail::json_sax_dom_callback_parser<nlohmann::ordered_json>;
template class nlohmann::detail::lexer<nlohmann::ordered_json, platform::JsonTextInput>;
template class nlohmann::detail::parser<nlohmann::ordered_json, platform::JsonTextInput>;
template class nlohmann::detail::lexer<nlohmann::ordered_json, platform::JsonStringInput>;
template class nlohmann::detail::parser<nlohmann::ordered_json, platform::JsonStringInput>;
template class nlohmann::detail::lexer<nlohmann::ordered_json, platform::JsonStreamInput>;
template class nlohmann::detail::parser<nlohmann::ordered_json, platform::JsonStreamInput>;
