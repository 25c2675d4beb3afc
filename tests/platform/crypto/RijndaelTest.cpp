/*
 * Checks Rijndael with 16, 24 and 32-byte blocks. At 16 bytes it is compared with a published
 * vector and with Aes256Cbc. For larger blocks the file carries its own slow cipher,
 * ReferenceRijndael, which is first held to the published vector and then compared with Rijndael
 * on random input. CBC mode is checked last, for its padding and for the inputs it refuses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/crypto/Aes256Cbc.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/HexBytes.h"
#include "platform/crypto/Rijndael.h"
#include "platform/values/Random.h"

namespace platform {
namespace {

Bytes Sequence(std::size_t count, int start = 0) {
    Bytes bytes(count);
    // The cast keeps the low byte, so a sequence running past 255 starts again at 0.
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(start + i);
    return bytes;
}

// The caller owns the generator, and the tests seed it with fixed numbers, so a failing case comes
// back on the next run.
Bytes RandomBytes(Random& random, std::size_t count) {
    Bytes bytes(count);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random.Range(0, 256));
    return bytes;
}

// A deliberately plain second implementation of the cipher, written from the algorithm's description
// (two-dimensional state, brute-force field inverse, bitwise affine map, the shift table by block width).
// It shares no code with the one under test, so agreement on the larger blocks means something.
class ReferenceRijndael {
  public:
    // The order of the steps matters: the inverse table is filled from sbox_, and ExpandKey reads
    // both sbox_ and nr_.
    ReferenceRijndael(const Bytes& key, int blockBytes)
        : nb_(blockBytes / 4), nk_(static_cast<int>(key.size()) / 4) {
        for (int a = 0; a < 256; ++a) sbox_[a] = Substitute(static_cast<std::uint8_t>(a));
        for (int a = 0; a < 256; ++a) invSbox_[sbox_[a]] = static_cast<std::uint8_t>(a);
        // The larger of block and key, in words, sets the number of rounds: a 32-byte key with a
        // 16-byte block gives 8 + 6 = 14, a 16-byte key with a 24-byte block 6 + 6 = 12.
        nr_ = (nb_ > nk_ ? nb_ : nk_) + 6;
        ExpandKey(key);
    }

    Bytes Encrypt(const Bytes& in) const {
        State s = Load(in);
        AddRoundKey(s, 0);
        for (int round = 1; round < nr_; ++round) {
            SubBytes(s, sbox_);
            ShiftRows(s, false);
            MixColumns(s, {2, 3, 1, 1});
            AddRoundKey(s, round);
        }
        // The last round has no MixColumns, which is why it stands outside the loop.
        SubBytes(s, sbox_);
        ShiftRows(s, false);
        AddRoundKey(s, nr_);
        return Store(s);
    }

    // Undoes Encrypt from the last step back. Inside the loop the round key comes off before the
    // columns are unmixed, since encryption mixed first and added the key second.
    Bytes Decrypt(const Bytes& in) const {
        State s = Load(in);
        AddRoundKey(s, nr_);
        ShiftRows(s, true);
        SubBytes(s, invSbox_);
        for (int round = nr_ - 1; round >= 1; --round) {
            AddRoundKey(s, round);
            MixColumns(s, {14, 11, 13, 9});
            ShiftRows(s, true);
            SubBytes(s, invSbox_);
        }
        AddRoundKey(s, 0);
        return Store(s);
    }

  private:
    using State = std::vector<std::vector<std::uint8_t>>;  // [row][column]

    // Multiplies in the field of 256 elements by shifting and adding, where adding is XOR.
    static std::uint8_t GMul(std::uint8_t a, std::uint8_t b) {
        std::uint8_t p = 0;
        for (int bit = 0; bit < 8; ++bit) {
            if (b & 1) p ^= a;
            const bool high = a & 0x80;
            a = static_cast<std::uint8_t>(a << 1);
            // A bit shifted out of the top is folded back in by the field polynomial: 0x80 times 2
            // becomes 0x1b.
            if (high) a ^= 0x1b;
            b >>= 1;
        }
        return p;
    }

    static std::uint8_t Substitute(std::uint8_t a) {
        // Zero has no inverse; it keeps the value 0, and the affine step then turns it into 0x63.
        std::uint8_t inverse = 0;
        for (int b = 1; b < 256; ++b) {
            if (GMul(a, static_cast<std::uint8_t>(b)) == 1) inverse = static_cast<std::uint8_t>(b);
        }
        std::uint8_t s = 0;
        for (int i = 0; i < 8; ++i) {
            // Each output bit is the XOR of five bits of the inverse and one of 0x63. For input 1,
            // whose inverse is 1, the result is 0x7c.
            const int bit = ((inverse >> i) ^ (inverse >> ((i + 4) % 8)) ^ (inverse >> ((i + 5) % 8)) ^
                             (inverse >> ((i + 6) % 8)) ^ (inverse >> ((i + 7) % 8)) ^ (0x63 >> i)) &
                            1;
            s = static_cast<std::uint8_t>(s | (bit << i));
        }
        return s;
    }

    void ExpandKey(const Bytes& key) {
        // One word per block column for each of nr_ + 1 round keys: a 32-byte block with 14 rounds
        // takes 8 * 15 = 120 words.
        const int total = nb_ * (nr_ + 1);
        words_.assign(total, std::vector<std::uint8_t>(4));
        for (int i = 0; i < nk_; ++i)
            for (int j = 0; j < 4; ++j) words_[i][j] = key[4 * i + j];
        std::uint8_t rcon = 1;
        for (int i = nk_; i < total; ++i) {
            std::vector<std::uint8_t> t = words_[i - 1];
            if (i % nk_ == 0) {
                // The list on the right is built in full before the assignment, so it reads the
                // old t while rotating it by one byte.
                t = {sbox_[t[1]], sbox_[t[2]], sbox_[t[3]], sbox_[t[0]]};
                t[0] ^= rcon;
                // Doubling in the field keeps this right beyond eight constants. A 16-byte key
                // with a 32-byte block uses 29 of them, so the value passes 0x80.
                rcon = GMul(rcon, 2);
            } else if (nk_ > 6 && i % nk_ == 4) {
                // Only 32-byte keys get here: the word halfway between two rotated ones is
                // substituted too.
                for (auto& b : t) b = sbox_[b];
            }
            for (int j = 0; j < 4; ++j) words_[i][j] = words_[i - nk_][j] ^ t[j];
        }
    }

    // Bytes fill the state column by column, so input byte 5 lands in row 1, column 1. Store reads
    // them out in the same order.
    State Load(const Bytes& in) const {
        State s(4, std::vector<std::uint8_t>(nb_));
        for (int c = 0; c < nb_; ++c)
            for (int r = 0; r < 4; ++r) s[r][c] = in[r + 4 * c];
        return s;
    }

    Bytes Store(const State& s) const {
        Bytes out(4 * nb_);
        for (int c = 0; c < nb_; ++c)
            for (int r = 0; r < 4; ++r) out[r + 4 * c] = s[r][c];
        return out;
    }

    // XOR undoes itself, so both directions share this step.
    void AddRoundKey(State& s, int round) const {
        for (int c = 0; c < nb_; ++c)
            for (int r = 0; r < 4; ++r) s[r][c] ^= words_[round * nb_ + c][r];
    }

    // The direction depends only on the table passed in.
    static void SubBytes(State& s, const std::uint8_t* box) {
        for (auto& row : s)
            for (auto& b : row) b = box[b];
    }

    void ShiftRows(State& s, bool inverse) const {
        // Shift offsets of rows 1..3 for 4, 6 and 8 columns.
        const int offsets[3][3] = {{1, 2, 3}, {1, 2, 3}, {1, 3, 4}};
        const int* offset = offsets[nb_ == 4 ? 0 : nb_ == 6 ? 1 : 2];
        for (int r = 1; r < 4; ++r) {
            // The row is copied first because the loop overwrites cells it would still have to
            // read.
            std::vector<std::uint8_t> row = s[r];
            for (int c = 0; c < nb_; ++c) {
                // With 8 columns, row 3 moves by 4, so column 6 takes its byte from column (6 + 4)
                // % 8 = 2.
                const int shifted = (c + offset[r - 1]) % nb_;
                if (inverse)
                    s[r][shifted] = row[c];
                else
                    s[r][c] = row[shifted];
            }
        }
    }

    // m is the first row of the matrix, and each further row is the one above turned right by one
    // place: {2, 3, 1, 1} gives {1, 2, 3, 1} for row 1.
    void MixColumns(State& s, std::vector<std::uint8_t> m) const {
        for (int c = 0; c < nb_; ++c) {
            std::uint8_t a[4];
            // The four results all depend on the old column, so it is saved before being
            // overwritten.
            for (int r = 0; r < 4; ++r) a[r] = s[r][c];
            for (int r = 0; r < 4; ++r) {
                std::uint8_t v = 0;
                for (int k = 0; k < 4; ++k) v ^= GMul(a[k], m[(k - r + 4) % 4]);
                s[r][c] = v;
            }
        }
    }

    // Block and key size in 4-byte words, then the number of rounds.
    int nb_, nk_, nr_ = 0;
    std::uint8_t sbox_[256] = {};
    std::uint8_t invSbox_[256] = {};
    std::vector<std::vector<std::uint8_t>> words_;
};

Bytes EncryptBlock(const Rijndael& cipher, const Bytes& in) {
    // The cipher writes into the buffer it is given, so the output has its full size beforehand.
    Bytes out(in.size());
    cipher.EncryptBlock(in, out);
    return out;
}

Bytes DecryptBlock(const Rijndael& cipher, const Bytes& in) {
    Bytes out(in.size());
    cipher.DecryptBlock(in, out);
    return out;
}

TEST(RijndaelTest, SixteenByteBlockMatchesFips197Aes256Vector) {
    const Bytes key = Sequence(32);
    const Bytes plain = FromHex("00112233445566778899aabbccddeeff");
    const Bytes expected = FromHex("8ea2b7ca516745bfeafc49904b496089");
    const auto cipher = Rijndael::Create(key, 16);
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(EncryptBlock(*cipher, plain), expected);
    EXPECT_EQ(DecryptBlock(*cipher, expected), plain);
    // The reference implementation is anchored on the same vector before it vouches for other sizes.
    EXPECT_EQ(ReferenceRijndael(key, 16).Encrypt(plain), expected);
}

TEST(RijndaelTest, SixteenByteBlockCbcMatchesOpenSslAes256) {
    Random random(1234);
    // The lengths sit on and around the 16-byte block edges, where the amount of padding changes;
    // 0, 16 and 32 each add a whole block.
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 70u}) {
        const Bytes key = RandomBytes(random, 32), iv = RandomBytes(random, 16);
        const Bytes plain = RandomBytes(random, length);
        // No block size is passed: it follows from the length of the IV, 16 bytes here and 32 in
        // the padding test below.
        const auto ours = Rijndael::EncryptCbc(key, iv, plain);
        ASSERT_TRUE(ours.has_value());
        EXPECT_EQ(ours, Aes256Cbc::Encrypt(key, iv, plain)) << length;
        EXPECT_EQ(Rijndael::DecryptCbc(key, iv, *ours), plain) << length;
    }
}

TEST(RijndaelTest, LargerBlocksAgreeWithTheReferenceImplementation) {
    Random random(99);
    // These sizes are outside AES, so Aes256Cbc cannot serve as the comparison.
    for (int blockBytes : {24, 32}) {
        for (int keyBytes : {16, 24, 32}) {
            for (int trial = 0; trial < 4; ++trial) {
                const Bytes key = RandomBytes(random, keyBytes);
                const Bytes block = RandomBytes(random, blockBytes);
                const ReferenceRijndael reference(key, blockBytes);
                const auto cipher = Rijndael::Create(key, blockBytes).value();
                const Bytes encrypted = EncryptBlock(cipher, block);
                EXPECT_EQ(encrypted, reference.Encrypt(block)) << blockBytes << "/" << keyBytes;
                EXPECT_EQ(DecryptBlock(cipher, encrypted), block);
                // Decrypting with the other implementation also checks the reference's own inverse
                // steps, which the published vector test does not run.
                EXPECT_EQ(reference.Decrypt(encrypted), block);
            }
        }
    }
}

TEST(RijndaelTest, ThirtyTwoByteBlockKnownAnswer) {
    // Derived once from ReferenceRijndael (key 00..1f, block 00..1f) and confirmed with a third-party
    // Rijndael implementation; pins the value against changes to both implementations at once.
    const Bytes key = Sequence(32), block = Sequence(32);
    // The reference result is checked against the fixed text first and then used as the expected
    // value for the cipher under test.
    const Bytes expected = ReferenceRijndael(key, 32).Encrypt(block);
    EXPECT_EQ(Digest::ToLowerHex(expected),
              "623d2bd4ca3796dc3d02ecf2f37fb637fd3da58509cebb67ab9265b04db51e7d");
    EXPECT_EQ(EncryptBlock(Rijndael::Create(key, 32).value(), block), expected);
}

TEST(RijndaelTest, CbcPadsToWholeBlocksAndRefusesBadInput) {
    const Bytes key = Sequence(32, 3), iv = Sequence(32, 100);
    const auto empty = Rijndael::EncryptCbc(key, iv, {});
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->size(), 32u);  // the empty text is one block of padding
    EXPECT_EQ(Rijndael::DecryptCbc(key, iv, *empty), Bytes{});
    // A full block of text gains a full block of padding, 32 + 32 = 64, while 33 bytes are filled
    // up to the same 64.
    EXPECT_EQ(Rijndael::EncryptCbc(key, iv, Bytes(32, 1))->size(), 64u);
    EXPECT_EQ(Rijndael::EncryptCbc(key, iv, Bytes(33, 1))->size(), 64u);

    // Refused in turn: a 20-byte key, a 12-byte IV, an empty ciphertext, and 40 bytes, which is no
    // multiple of the 32-byte block.
    EXPECT_FALSE(Rijndael::EncryptCbc(Bytes(20, 0), iv, {}).has_value());
    EXPECT_FALSE(Rijndael::EncryptCbc(key, Bytes(12, 0), {}).has_value());
    EXPECT_FALSE(Rijndael::DecryptCbc(key, iv, {}).has_value());
    EXPECT_FALSE(Rijndael::DecryptCbc(key, iv, Bytes(40, 0)).has_value());
    Bytes corrupted = *empty;
    corrupted[5] ^= 0x01;  // garbles the only block, so its padding no longer reads back
    EXPECT_FALSE(Rijndael::DecryptCbc(key, iv, corrupted).has_value());
    // A key differing from the right one must not pass as a successful decryption to empty text; a
    // failure or some other text would both do.
    EXPECT_NE(Rijndael::DecryptCbc(Sequence(32, 4), iv, *empty), std::optional<Bytes>(Bytes{}));
}

}  // namespace
}  // namespace platform
