#include "WideBlockAes.h"

#include <atomic>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>
#define TILVORA_AES_INSTRUCTIONS 1
#endif

namespace tilvora {
namespace {

std::atomic<bool> aes_allowed{true};

#ifdef TILVORA_AES_INSTRUCTIONS

// Where each byte of the two halves comes from before the AES round instruction: half h takes
// its byte at 4c + r from column (4h + (c - r) mod 4 + shift(r)) mod 8 of the block, row r,
// which the instruction's own shift of row r by r then moves to column c. Rijndael shifts the
// rows of an 8-column block by 0, 1, 3 and 4. The 16 sources of a half sit at 16 different
// places of their halves, so a blend picks each from its half and a shuffle puts it in place.
struct half_sources_t {
    alignas(16) uint8_t from_second[16]; // 0x80 where the byte comes from the second half
    alignas(16) uint8_t place[16];       // the shuffle: the byte's place in its half
};

constexpr half_sources_t HalfSources(int half) {
    constexpr int row_shift[4] = {0, 1, 3, 4};
    half_sources_t sources{};
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            const int source = (4 * half + (column - row + 4) % 4 + row_shift[row]) % 8;
            const int place = (source % 4) * 4 + row;
            sources.from_second[place] = source >= 4 ? 0x80 : 0;
            sources.place[4 * column + row] = static_cast<uint8_t>(place);
        }
    }
    return sources;
}

constexpr half_sources_t kFirstHalf = HalfSources(0);
constexpr half_sources_t kSecondHalf = HalfSources(1);

bool ProcessorHasAes() {
    unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0)
        return false;
    return (ecx & bit_AES) != 0 && (ecx & bit_SSE4_1) != 0;
}

__attribute__((target("aes,sse4.1"))) __m128i Load(const uint8_t* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

__attribute__((target("aes,sse4.1"))) __m128i Gather(__m128i first, __m128i second,
                                                     const half_sources_t& sources) {
    const __m128i pick = _mm_load_si128(reinterpret_cast<const __m128i*>(sources.from_second));
    const __m128i place = _mm_load_si128(reinterpret_cast<const __m128i*>(sources.place));
    return _mm_shuffle_epi8(_mm_blendv_epi8(first, second, pick), place);
}

#endif

} // namespace

bool HasAesInstructions() {
#ifdef TILVORA_AES_INSTRUCTIONS
    static const bool present = ProcessorHasAes();
    return present && aes_allowed.load();
#else
    return false;
#endif
}

void AllowAesInstructions(bool allowed) {
    aes_allowed = allowed;
}

#ifdef TILVORA_AES_INSTRUCTIONS
__attribute__((target("aes,sse4.1"))) void EncipherWideBlock(const uint8_t (*keys)[32], int rounds,
                                                             const uint8_t* in, uint8_t* out) {
    __m128i first = _mm_xor_si128(Load(in), Load(keys[0]));
    __m128i second = _mm_xor_si128(Load(in + 16), Load(keys[0] + 16));
    for (int round = 1; round < rounds; ++round) {
        const __m128i next_first = Gather(first, second, kFirstHalf);
        const __m128i next_second = Gather(first, second, kSecondHalf);
        first = _mm_aesenc_si128(next_first, Load(keys[round]));
        second = _mm_aesenc_si128(next_second, Load(keys[round] + 16));
    }
    const __m128i last_first = Gather(first, second, kFirstHalf);
    const __m128i last_second = Gather(first, second, kSecondHalf);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_aesenclast_si128(last_first, Load(keys[rounds])));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16),
                     _mm_aesenclast_si128(last_second, Load(keys[rounds] + 16)));
}
#else
// Never called: HasAesInstructions() is false here.
void EncipherWideBlock(const uint8_t (*)[32], int, const uint8_t*, uint8_t*) {}
#endif

} // namespace tilvora
