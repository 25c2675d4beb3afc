#include "platform/crypto/Rijndael.h"

#include <openssl/crypto.h>

#include <algorithm>

namespace platform {

namespace {

constexpr std::uint8_t XTime(std::uint8_t x) {
    return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0x00));
}

// Multiplication in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr std::uint8_t Mul(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    while (b != 0) {
        if (b & 1) product ^= a;
        a = XTime(a);
        b >>= 1;
    }
    return product;
}

constexpr std::uint8_t RotateLeft(std::uint8_t x, int n) {
    return static_cast<std::uint8_t>((x << n) | (x >> (8 - n)));
}

struct SubstitutionBoxes {
    std::array<std::uint8_t, 256> forward{};
    std::array<std::uint8_t, 256> inverse{};
};

// The S-box is derived, not transcribed: multiplicative inverse (through powers of the generator 3),
// then the cipher's affine map.
constexpr SubstitutionBoxes MakeBoxes() {
    std::array<std::uint8_t, 256> power{};
    std::array<std::uint8_t, 256> logarithm{};
    std::uint8_t x = 1;
    for (int i = 0; i < 255; ++i) {
        power[i] = x;
        logarithm[x] = static_cast<std::uint8_t>(i);
        x = Mul(x, 3);
    }
    SubstitutionBoxes boxes;
    for (int a = 0; a < 256; ++a) {
        const std::uint8_t inv = a == 0 ? 0 : power[(255 - logarithm[a]) % 255];
        const std::uint8_t s = static_cast<std::uint8_t>(inv ^ RotateLeft(inv, 1) ^ RotateLeft(inv, 2) ^
                                                         RotateLeft(inv, 3) ^ RotateLeft(inv, 4) ^ 0x63);
        boxes.forward[a] = s;
        boxes.inverse[s] = static_cast<std::uint8_t>(a);
    }
    return boxes;
}

constexpr SubstitutionBoxes kBoxes = MakeBoxes();
static_assert(kBoxes.forward[0x00] == 0x63 && kBoxes.forward[0x53] == 0xed);

// Row r of the state moves left by this many columns; the 32-byte block shifts rows 2 and 3 further.
constexpr int ShiftOf(int columns, int row) {
    if (columns == 8 && row >= 2) return row + 1;
    return row;
}

// State bytes are column-major: byte r + 4c is row r of column c.
void ShiftRows(std::uint8_t* state, int columns, bool inverse) {
    std::uint8_t copy[32];
    std::copy_n(state, columns * 4, copy);
    for (int row = 1; row < 4; ++row) {
        const int shift = ShiftOf(columns, row);
        for (int c = 0; c < columns; ++c) {
            const int from = inverse ? (c - shift + columns) % columns : (c + shift) % columns;
            state[row + 4 * c] = copy[row + 4 * from];
        }
    }
}

void MixColumns(std::uint8_t* state, int columns, bool inverse) {
    const std::uint8_t m0 = inverse ? 0x0e : 0x02, m1 = inverse ? 0x0b : 0x03, m2 = inverse ? 0x0d : 0x01,
                       m3 = inverse ? 0x09 : 0x01;
    for (int c = 0; c < columns; ++c) {
        std::uint8_t* col = state + 4 * c;
        const std::uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
        col[0] = Mul(a0, m0) ^ Mul(a1, m1) ^ Mul(a2, m2) ^ Mul(a3, m3);
        col[1] = Mul(a0, m3) ^ Mul(a1, m0) ^ Mul(a2, m1) ^ Mul(a3, m2);
        col[2] = Mul(a0, m2) ^ Mul(a1, m3) ^ Mul(a2, m0) ^ Mul(a3, m1);
        col[3] = Mul(a0, m1) ^ Mul(a1, m2) ^ Mul(a2, m3) ^ Mul(a3, m0);
    }
}

void SubBytes(std::uint8_t* state, int columns, const std::array<std::uint8_t, 256>& box) {
    for (int i = 0; i < columns * 4; ++i) state[i] = box[state[i]];
}

}  // namespace

std::optional<Rijndael> Rijndael::Create(ByteView key, std::size_t blockSize) {
    if (!IsValidSize(key.size()) || !IsValidSize(blockSize)) return std::nullopt;
    return Rijndael(key, static_cast<int>(blockSize / 4));
}

Rijndael::Rijndael(ByteView key, int columns) : columns_(columns) {
    const int keyWords = static_cast<int>(key.size() / 4);
    rounds_ = std::max(columns_, keyWords) + 6;
    const int totalWords = columns_ * (rounds_ + 1);
    std::copy(key.begin(), key.end(), roundKeys_.begin());
    std::uint8_t roundConstant = 0x01;
    for (int i = keyWords; i < totalWords; ++i) {
        std::uint8_t word[4];
        std::copy_n(&roundKeys_[4 * (i - 1)], 4, word);
        if (i % keyWords == 0) {
            std::rotate(word, word + 1, word + 4);
            for (std::uint8_t& b : word) b = kBoxes.forward[b];
            word[0] ^= roundConstant;
            roundConstant = XTime(roundConstant);
        } else if (keyWords > 6 && i % keyWords == 4) {
            for (std::uint8_t& b : word) b = kBoxes.forward[b];
        }
        for (int b = 0; b < 4; ++b) roundKeys_[4 * i + b] = roundKeys_[4 * (i - keyWords) + b] ^ word[b];
    }
}

Rijndael::~Rijndael() { OPENSSL_cleanse(roundKeys_.data(), roundKeys_.size()); }

void Rijndael::AddRoundKey(std::uint8_t* state, int round) const {
    const std::uint8_t* key = &roundKeys_[static_cast<std::size_t>(round * columns_ * 4)];
    for (int i = 0; i < columns_ * 4; ++i) state[i] ^= key[i];
}

void Rijndael::EncryptBlock(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) const {
    std::uint8_t state[32];
    std::copy_n(in.begin(), BlockSize(), state);
    AddRoundKey(state, 0);
    for (int round = 1; round <= rounds_; ++round) {
        SubBytes(state, columns_, kBoxes.forward);
        ShiftRows(state, columns_, false);
        if (round != rounds_) MixColumns(state, columns_, false);
        AddRoundKey(state, round);
    }
    std::copy_n(state, BlockSize(), out.begin());
    OPENSSL_cleanse(state, sizeof state);
}

void Rijndael::DecryptBlock(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) const {
    std::uint8_t state[32];
    std::copy_n(in.begin(), BlockSize(), state);
    AddRoundKey(state, rounds_);
    for (int round = rounds_ - 1; round >= 0; --round) {
        ShiftRows(state, columns_, true);
        SubBytes(state, columns_, kBoxes.inverse);
        AddRoundKey(state, round);
        if (round != 0) MixColumns(state, columns_, true);
    }
    std::copy_n(state, BlockSize(), out.begin());
    OPENSSL_cleanse(state, sizeof state);
}

std::optional<Bytes> Rijndael::EncryptCbc(ByteView key, ByteView iv, ByteView plain) {
    const auto cipher = Create(key, iv.size());
    if (!cipher) return std::nullopt;
    const std::size_t block = iv.size();
    const std::size_t padding = block - plain.size() % block;  // 1..block: a full block when aligned
    Bytes output(plain.begin(), plain.end());
    output.insert(output.end(), padding, static_cast<std::uint8_t>(padding));
    std::uint8_t chain[32];
    std::copy(iv.begin(), iv.end(), chain);
    for (std::size_t offset = 0; offset < output.size(); offset += block) {
        std::span<std::uint8_t> current(output.data() + offset, block);
        for (std::size_t i = 0; i < block; ++i) current[i] ^= chain[i];
        cipher->EncryptBlock(current, current);
        std::copy(current.begin(), current.end(), chain);
    }
    return output;
}

std::optional<Bytes> Rijndael::DecryptCbc(ByteView key, ByteView iv, ByteView cipherText) {
    const auto cipher = Create(key, iv.size());
    if (!cipher) return std::nullopt;
    const std::size_t block = iv.size();
    if (cipherText.empty() || cipherText.size() % block != 0) return std::nullopt;
    Bytes output(cipherText.size());
    std::uint8_t chain[32];
    std::copy(iv.begin(), iv.end(), chain);
    for (std::size_t offset = 0; offset < cipherText.size(); offset += block) {
        std::span<std::uint8_t> current(output.data() + offset, block);
        cipher->DecryptBlock(cipherText.subspan(offset, block), current);
        for (std::size_t i = 0; i < block; ++i) current[i] ^= chain[i];
        std::copy_n(cipherText.begin() + static_cast<std::ptrdiff_t>(offset), block, chain);
    }
    const std::size_t padding = output.back();
    if (padding == 0 || padding > block) return std::nullopt;
    for (std::size_t i = output.size() - padding; i < output.size(); ++i) {
        if (output[i] != padding) return std::nullopt;
    }
    output.resize(output.size() - padding);
    return output;
}

}  // namespace platform
