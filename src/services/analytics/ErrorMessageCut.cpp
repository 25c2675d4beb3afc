#include "services/analytics/ErrorMessageCut.h"

#include <string>

namespace services::analytics {

namespace {

// Byte offset of the code point with the given index, or npos when the text has no more code points.
// Every byte that is not a UTF-8 continuation byte (10xxxxxx) starts a code point.
std::size_t OffsetOfCodePoint(const std::string& text, std::size_t index) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (seen++ == index) return i;
    }
    return std::string::npos;
}

}  // namespace

bool CutErrorMessage(core::analytics_events::ErrorEvent& event) {
    // Fewer bytes than the limit means fewer code points too.
    if (!event.Message || event.Message->size() <= kMaxErrorMessageLength) return false;
    if (OffsetOfCodePoint(*event.Message, kMaxErrorMessageLength) == std::string::npos) return false;
    event.Message->resize(OffsetOfCodePoint(*event.Message, kMaxErrorMessageLength - 1));
    return true;
}

}  // namespace services::analytics
