/*
 * Builds form bodies by escaping each name and value byte by byte, so multi-byte UTF-8 characters
 * become several escapes.
 */
#include "platform/http/FormEncoding.h"

namespace platform {

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so bytes from 0x80 up cannot become negative indexes into kHex.
        const auto b = static_cast<unsigned char>(c);
        const bool unreserved = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                                b == '-' || b == '.' || b == '_' || b == '~';
        if (unreserved) {
            out.push_back(c);
        } else {
            out.push_back('%');
            // High half first: a space, 0x20, becomes %20 rather than a plus sign.
            out.push_back(kHex[b >> 4]);
            out.push_back(kHex[b & 0x0F]);
        }
    }
    return out;
}

std::string EncodeForm(const std::vector<FormField>& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Each field adds at least "=", so the body is empty only before the first.
        if (!body.empty()) body.push_back('&');
        body += PercentEncode(name);
        body.push_back('=');
        body += PercentEncode(value);
    }
    return body;
}

}  // namespace platform
