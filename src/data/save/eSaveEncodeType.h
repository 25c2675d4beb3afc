/*
 * Tells plain save text from AES-encrypted text by fixed numbers.
 */
#pragma once

namespace data::save {

enum class eSaveEncodeType { PLAIN = 0, AESEncryption = 1 };

}  // namespace data::save
