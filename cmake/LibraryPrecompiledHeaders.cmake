# The standard headers nearly every library source includes, precompiled once per library. The JSON
# library stays out: about a quarter of the library sources parse it, and loading it with every source
# would cost the others more than those save.
# Off, every checkout shares the compiler cache: a precompiled header records its own path, so with it on
# the cache hits only within one build folder.
option(SALON_PCH "Precompiled headers for the libraries and tests" ON)

set(SALON_LIBRARY_PCH
  <algorithm> <cstdint> <functional> <map> <memory> <optional> <string> <string_view> <type_traits>
  <typeindex> <unordered_map> <utility> <vector>)
