#include "storage/encryption/aes.h"

#include <tmmintrin.h>
#include <wmmintrin.h>

namespace ZtLib300::aes {

namespace {

using std::uint8_t;

#pragma GCC push_options
#pragma GCC target("aes,ssse3")

/// The instructions want big-endian words, so everything is swapped on its way in and out.
inline __m128i swapWords(__m128i block)
{
    return _mm_shuffle_epi8(block,
                            _mm_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12));
}

inline __m128i load(const void* bytes)
{
    return swapWords(_mm_loadu_si128(static_cast<const __m128i*>(bytes)));
}

inline void store(void* bytes, __m128i block)
{
    _mm_storeu_si128(static_cast<__m128i*>(bytes), swapWords(block));
}

class Cipher {
public:
    explicit Cipher(RoundKeys keys) : m_rounds(keys.rounds)
    {
        for (unsigned round = 0; round <= m_rounds; ++round)
            m_keys[round] = load(keys.words + 4 * round);
    }

    /// Returns `data` XOR the encryption of `block`. The last round ends with an XOR anyway, and
    /// folding `data` into its key keeps this one off the chain that runs from block to block.
    __m128i mask(__m128i block, __m128i data) const
    {
        block = _mm_xor_si128(block, m_keys[0]);
        for (unsigned round = 1; round < m_rounds; ++round)
            block = _mm_aesenc_si128(block, m_keys[round]);
        return _mm_aesenclast_si128(block, _mm_xor_si128(m_keys[m_rounds], data));
    }

private:
    static constexpr unsigned maxRounds = 14;

    __m128i m_keys[maxRounds + 1];
    unsigned m_rounds;
};

void encryptBlock(RoundKeys keys, const uint8_t* input, uint8_t* output)
{
    store(output, Cipher(keys).mask(load(input), _mm_setzero_si128()));
}

// When decrypting no block waits for the result of another, so the processor overlaps them.
template <bool encrypting>
void runCfb(RoundKeys keys, uint8_t* feedback, uint8_t* output, const uint8_t* input,
            std::size_t blocks)
{
    const Cipher cipher(keys);
    __m128i previous = load(feedback);
    for (; blocks > 0; --blocks, input += blockSize, output += blockSize) {
        const __m128i given = load(input);
        const __m128i result = cipher.mask(previous, given);
        store(output, result);
        previous = encrypting ? result : given;
    }
    store(feedback, previous);
}

constexpr Engine engine = {encryptBlock, runCfb<true>, runCfb<false>};

#pragma GCC pop_options

} // namespace

const Engine* hardwareEngine()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("aes") && __builtin_cpu_supports("ssse3") ? &engine : nullptr;
}

} // namespace ZtLib300::aes
