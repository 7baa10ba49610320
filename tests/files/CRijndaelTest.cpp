/*
 * Checks the CRijndael block cipher against known single-block results and against libmcrypt's
 * Rijndael for every block and key size, on both forward implementations. It also checks the
 * chained and feedback modes, in-place use and the errors the cipher throws. Keyed gives each test
 * key bytes 0, 1, 2, … and a starting chain of 0x40, 0x41, …, so a test can rebuild the expected
 * chain values itself. ErrorOf turns a thrown CipherError into its message, so bad calls can be
 * compared as strings.
 */
#include "CRijndael.h"
#include "WideBlockAes.h"

#include <gtest/gtest.h>
#include <mcrypt.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace tilvora {
namespace {

using bytes_t = std::vector<uint8_t>;

// Reads two hex digits at a time, and a trailing odd digit is ignored.
bytes_t FromHex(const std::string& hex) {
    bytes_t out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return out;
}

// Counts up from first and wraps past 255 through the uint8_t cast, so Sequence(3, 0xFE) gives FE,
// FF, 00.
bytes_t Sequence(size_t n, uint8_t first = 0) {
    bytes_t out(n);
    for (size_t i = 0; i < n; ++i) {
        out[i] = static_cast<uint8_t>(first + i);
    }
    return out;
}

// The same seed gives the same bytes on every run because mt19937 is fully specified; each byte is
// the low 8 bits of one 32-bit output.
bytes_t RandomBytes(size_t n, uint32_t seed) {
    std::mt19937 generator(seed);
    bytes_t out(n);
    for (uint8_t& b : out) {
        b = static_cast<uint8_t>(generator());
    }
    return out;
}

// The key has key_length bytes and the chain has block_size bytes; when SetKey throws CipherError
// for sizes it refuses, the error passes out of Keyed.
CRijndael Keyed(int key_length, int block_size) {
    CRijndael cipher;
    const bytes_t key = Sequence(static_cast<size_t>(key_length));
    const bytes_t chain = Sequence(static_cast<size_t>(block_size), 0x40);
    cipher.SetKey(key.data(), chain.data(), key_length, block_size);
    return cipher;
}

// Only CipherError is caught; any other exception still propagates and fails the test.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const CipherError& error) {
        return error.what();
    }
    return "no error";
}

TEST(CRijndael, Fips197Vectors) {
    struct vector_t {
        int key_length;
        const char* cipher_hex;
    };
    const vector_t vectors[] = {
        {16, "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {24, "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {32, "8ea2b7ca516745bfeafc49904b496089"},
    };
    const bytes_t plain = FromHex("00112233445566778899aabbccddeeff");
    for (const vector_t& v : vectors) {
        CRijndael cipher = Keyed(v.key_length, 16);
        // The round count grows with the key: with 16-byte blocks, keys of 16, 24 and 32 bytes
        // give 10, 12 and 14 rounds.
        EXPECT_EQ(cipher.Rounds(), v.key_length / 4 + 6);
        bytes_t out(16);
        cipher.EncipherBlock(plain.data(), out.data());
        EXPECT_EQ(out, FromHex(v.cipher_hex)) << "key length " << v.key_length;
        bytes_t back(16);
        cipher.DecipherBlock(out.data(), back.data());
        EXPECT_EQ(back, plain);
    }
}

// libmcrypt implements Rijndael with every block and key size; its ECB mode is the block
// cipher itself.
bytes_t McryptEcb(const char* algorithm, const bytes_t& key, bytes_t data) {
    // The algorithm and mode names are passed as char*, hence the const_casts. The key is copied
    // because init takes a non-const pointer, and data, taken by value, is enciphered in place and
    // returned.
    MCRYPT module = mcrypt_module_open(const_cast<char*>(algorithm), nullptr,
                                       const_cast<char*>("ecb"), nullptr);
    EXPECT_TRUE(module != MCRYPT_FAILED);
    bytes_t key_copy = key;
    EXPECT_EQ(mcrypt_generic_init(module, key_copy.data(), static_cast<int>(key.size()), nullptr),
              0);
    mcrypt_generic(module, data.data(), static_cast<int>(data.size()));
    mcrypt_generic_deinit(module);
    mcrypt_module_close(module);
    return data;
}

// Both ways of the forward cipher for 32-byte blocks: the processor's AES instructions, where
// it has them, and the tables.
class BothForwardCiphers : public ::testing::TestWithParam<bool> {
  protected:
    // The true parameter runs with AES instructions and is skipped on processors that lack them;
    // false forces the table code.
    void SetUp() override {
        if (GetParam() && !HasAesInstructions())
            GTEST_SKIP() << "the processor has no AES instructions";
        AllowAesInstructions(GetParam());
    }
    // Instructions are allowed again after each test, so later tests do not run with the
    // table-only setting.
    void TearDown() override { AllowAesInstructions(true); }
};

INSTANTIATE_TEST_SUITE_P(CRijndael, BothForwardCiphers, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "aes" : "tables"; });

TEST_P(BothForwardCiphers, MatchLibmcryptForEveryBlockAndKeySize) {
    const std::pair<int, const char*> blocks[] = {
        {16, "rijndael-128"}, {24, "rijndael-192"}, {32, "rijndael-256"}};
    for (const auto& [block_size, algorithm] : blocks) {
        for (const int key_length : {16, 24, 32}) {
            CRijndael cipher = Keyed(key_length, block_size);
            // Each run covers eight blocks, seeded by block_size + key_length; pairs with the same
            // sum, such as 16 + 32 and 24 + 24, start with the same bytes but differ in length.
            const bytes_t plain = RandomBytes(static_cast<size_t>(block_size) * 8,
                                              static_cast<uint32_t>(block_size + key_length));
            bytes_t ours(plain.size());
            cipher.Encipher(plain.data(), ours.data(), plain.size(), cmBlock);
            EXPECT_EQ(ours, McryptEcb(algorithm, Sequence(static_cast<size_t>(key_length)), plain))
                << algorithm << " key " << key_length;
            bytes_t back(plain.size());
            cipher.Decipher(ours.data(), back.data(), ours.size(), cmBlock);
            EXPECT_EQ(back, plain);
        }
    }
}

// Mode 1 and 2 carry the PLAIN block as the chain; built here from single blocks.
TEST_P(BothForwardCiphers, ChainedModesFeedThePlainBlockBack) {
    CRijndael cipher = Keyed(32, 32);
    const bytes_t plain = RandomBytes(4 * 32, 7);
    bytes_t chained(plain.size());
    bytes_t feedback(plain.size());
    cipher.Encipher(plain.data(), chained.data(), plain.size(), cmChained);
    cipher.Encipher(plain.data(), feedback.data(), plain.size(), cmFeedback);

    // Rebuilds both modes by hand from the starting chain that Keyed sets. Chained mode enciphers
    // the plain block XOR the chain, and feedback mode enciphers the chain and XORs the plain
    // block into it. In both modes the next chain is the plain block, not the output.
    bytes_t chain = Sequence(32, 0x40);
    for (size_t at = 0; at < plain.size(); at += 32) {
        bytes_t block(plain.begin() + at, plain.begin() + at + 32);
        bytes_t expected(32);
        bytes_t mixed = block;
        cipher.XorBlock(mixed.data(), chain.data());
        cipher.EncipherBlock(mixed.data(), expected.data());
        EXPECT_EQ(bytes_t(chained.begin() + at, chained.begin() + at + 32), expected);
        cipher.EncipherBlock(chain.data(), expected.data());
        cipher.XorBlock(expected.data(), block.data());
        EXPECT_EQ(bytes_t(feedback.begin() + at, feedback.begin() + at + 32), expected);
        chain = block;
    }
}

TEST(CRijndael, EveryModeRoundTripsAlsoInPlace) {
    // Mode 7 is tested with the named modes; for each mode, deciphering with the same mode must
    // restore the data.
    for (const int mode : {0, 1, 2, 7}) {
        CRijndael cipher = Keyed(24, 32);
        const bytes_t plain = RandomBytes(6 * 32, static_cast<uint32_t>(mode));
        bytes_t data = plain;
        cipher.Encipher(data.data(), data.data(), data.size(), mode);
        // Enciphering must change the data in every mode, so a mode that passed the bytes through
        // unchanged fails here.
        EXPECT_NE(data, plain);
        bytes_t copy(data.size());
        // Deciphering into a separate buffer comes first, while data still holds the enciphered
        // bytes, and the same bytes are then deciphered in place.
        cipher.Decipher(data.data(), copy.data(), data.size(), mode);
        cipher.Decipher(data.data(), data.data(), data.size(), mode);
        EXPECT_EQ(data, plain) << "mode " << mode;
        EXPECT_EQ(copy, plain) << "mode " << mode;
    }
}

TEST(CRijndael, FirstBlockChangeReachesOnlyTheNextBlock) {
    for (const int mode : {cmChained, cmFeedback}) {
        CRijndael cipher = Keyed(32, 32);
        bytes_t a = RandomBytes(5 * 32, 3);
        bytes_t b = a;
        // Flipping one bit of byte 5 changes plain block 0. The output of block 0 changes
        // directly, and block 1 changes because its chain is plain block 0. From block 2 on the
        // chains are equal again, so those outputs match.
        b[5] ^= 0x01;
        bytes_t out_a(a.size());
        bytes_t out_b(b.size());
        cipher.Encipher(a.data(), out_a.data(), a.size(), mode);
        cipher.Encipher(b.data(), out_b.data(), b.size(), mode);
        for (size_t block = 0; block < 5; ++block) {
            const bool same =
                std::equal(out_a.begin() + block * 32, out_a.begin() + block * 32 + 32,
                           out_b.begin() + block * 32);
            EXPECT_EQ(same, block >= 2) << "mode " << mode << " block " << block;
        }
    }
}

TEST(CRijndael, ChainRestartsOnEveryCall) {
    CRijndael cipher = Keyed(32, 32);
    const bytes_t plain = RandomBytes(512, 11);
    bytes_t first(512);
    bytes_t second(512);
    // Each call starts the chain again from Keyed's value, so two 64-byte runs give equal output;
    // the bytes past 64 stay zero in both buffers.
    cipher.Encipher(plain.data(), first.data(), 64, cmFeedback);
    cipher.Encipher(plain.data(), second.data(), 64, cmFeedback);
    EXPECT_EQ(first, second);

    cipher.Encipher(plain.data(), first.data(), 512, cmFeedback);
    bytes_t head(32);
    // Deciphering just the first 32 bytes of a 512-byte run gives the first plain block, again
    // because the chain restarts with the call.
    cipher.Decipher(first.data(), head.data(), 32, cmFeedback);
    EXPECT_EQ(head, bytes_t(plain.begin(), plain.begin() + 32));
}

TEST(CRijndael, SetKeyRefusesBadArgumentsAndKeepsOldKeys) {
    struct case_t {
        bool null_key;
        int key_length;
        int block_size;
        const char* message;
    };
    // The first case pairs a null key with bad sizes and still gets Empty key, so the null check
    // comes before the length checks. After each refusal, the cipher must still encipher as its
    // 32-byte key and block left it, and still report block size 32.
    const case_t cases[] = {
        {true, 20, 20, "Empty key"},
        {false, 20, 32, "Incorrect key length"},
        {false, 0, 32, "Incorrect key length"},
        {false, 32, 20, "Incorrect block length"},
        {false, 32, 64, "Incorrect block length"},
    };
    const bytes_t plain = RandomBytes(32, 5);
    bytes_t expected(32);
    Keyed(32, 32).EncipherBlock(plain.data(), expected.data());
    for (const case_t& c : cases) {
        CRijndael cipher = Keyed(32, 32);
        const bytes_t other_key = Sequence(64, 0x99);
        EXPECT_EQ(ErrorOf([&] {
                      cipher.SetKey(c.null_key ? nullptr : other_key.data(), other_key.data(),
                                    c.key_length, c.block_size);
                  }),
                  c.message);
        bytes_t out(32);
        cipher.EncipherBlock(plain.data(), out.data());
        EXPECT_EQ(out, expected) << c.message;
        EXPECT_EQ(cipher.BlockSize(), 32);
    }
}

TEST(CRijndael, MisuseThrowsTheFixedMessages) {
    CRijndael unkeyed;
    bytes_t buf(64);
    // An unkeyed object refuses every call with Object not Initialized, even a zero-length
    // Decipher, so that check comes before the size check.
    const std::function<void()> unkeyed_calls[] = {
        [&] { unkeyed.EncipherBlock(buf.data(), buf.data()); },
        [&] { unkeyed.DecipherBlock(buf.data(), buf.data()); },
        [&] { unkeyed.Encipher(buf.data(), buf.data(), 32, cmFeedback); },
        [&] { unkeyed.Decipher(buf.data(), buf.data(), 0, cmBlock); },
        [&] { unkeyed.XorBlock(buf.data(), buf.data()); },
    };
    for (const auto& call : unkeyed_calls) {
        EXPECT_EQ(ErrorOf(call), "Object not Initialized");
    }
    CRijndael cipher = Keyed(32, 32);
    bytes_t big(64);
    // With 32-byte blocks, 16 and 48 are not multiples of the block size, and a length of 0 is
    // refused in the same way.
    for (const size_t n : {size_t{0}, size_t{16}, size_t{48}}) {
        EXPECT_EQ(ErrorOf([&] { cipher.Encipher(big.data(), big.data(), n, cmFeedback); }),
                  "Data not multiple of Block Size");
        EXPECT_EQ(ErrorOf([&] { cipher.Decipher(big.data(), big.data(), n, cmBlock); }),
                  "Data not multiple of Block Size");
    }
}

} // namespace
} // namespace tilvora
