#pragma once

#include <optional>
#include <string_view>

namespace core::kernel {

// Interface languages the kernel settings can force (KernelSettings::LANGUAGE_CODE).
enum class LANGUAGE_CODE {
    DISABLED = 0,
    ES = 1,
    EN = 2,
    DE = 3,
    PT = 4,
    RU = 5,
    IT = 6,
    FR = 7,
    ZH = 8,
    ZH_TW = 9,
    JA = 10,
    KO = 11,
};

[[nodiscard]] std::string_view ToString(LANGUAGE_CODE code);
// By name ("ZH_TW"); none for an unknown name.
[[nodiscard]] std::optional<LANGUAGE_CODE> ParseLanguageCode(std::string_view name);

}  // namespace core::kernel
