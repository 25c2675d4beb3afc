#pragma once

#include <nlohmann/json.hpp>
#include <string>

// The JSON library with the code of its document type compiled once, in JsonDocument.cpp: the document's
// own members, its const iterator, the object's member list, the writer and the parsers of text, strings
// and streams. A unit that includes this header instead of the library's own calls that code and does
// not compile it again. (Its templates taking other types, and the inline code an optimising build
// inlines, are still compiled where they are used.)

namespace platform {

// What the parsers read from: a text in memory, a string and a stream.
using JsonTextInput = nlohmann::detail::iterator_input_adapter<const char*>;
using JsonStringInput = nlohmann::detail::iterator_input_adapter<std::string::const_iterator>;
using JsonStreamInput = nlohmann::detail::input_stream_adapter;

}  // namespace platform

extern template class nlohmann::basic_json<nlohmann::ordered_map>;
extern template class nlohmann::detail::iter_impl<const nlohmann::ordered_json>;
extern template class nlohmann::ordered_map<std::string, nlohmann::ordered_json>;
extern template class nlohmann::detail::serializer<nlohmann::ordered_json>;
extern template class nlohmann::detail::json_sax_dom_parser<nlohmann::ordered_json>;
extern template class nlohmann::detail::json_sax_dom_callback_parser<nlohmann::ordered_json>;
extern template class nlohmann::detail::lexer<nlohmann::ordered_json, platform::JsonTextInput>;
extern template class nlohmann::detail::parser<nlohmann::ordered_json, platform::JsonTextInput>;
extern template class nlohmann::detail::lexer<nlohmann::ordered_json, platform::JsonStringInput>;
extern template class nlohmann::detail::parser<nlohmann::ordered_json, platform::JsonStringInput>;
extern template class nlohmann::detail::lexer<nlohmann::ordered_json, platform::JsonStreamInput>;
extern template class nlohmann::detail::parser<nlohmann::ordered_json, platform::JsonStreamInput>;
