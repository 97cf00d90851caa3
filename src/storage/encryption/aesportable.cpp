#include "storage/encryption/aes.h"

#include <array>
#include <bit>
#include <cstring>

namespace ZtLib300::aes {

namespace {

using std::uint32_t;
using std::uint8_t;

/// Each word is a column of the AES state, with row 0 in its most significant byte. Copying
/// memory into it on this little-endian platform is what gives the cipher its byte order.
using State = std::array<uint32_t, 4>;

/// Multiplies by x in the AES field.
constexpr uint8_t doubled(uint8_t value)
{
    return static_cast<uint8_t>(value << 1 ^ (value & 0x80 ? 0x1B : 0));
}

constexpr auto substitution = [] {
    // The powers of x + 1 run through the whole field, so inverses lie mirrored in their list.
    std::array<uint8_t, 255> powers = {1};
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] ^ doubled(powers[i - 1]);

    constexpr uint8_t affineConstant = 0x63;
    std::array<uint8_t, 256> box = {affineConstant};
    for (std::size_t i = 0; i < powers.size(); ++i) {
        const uint8_t inverse = powers[(powers.size() - i) % powers.size()];
        box[powers[i]] = inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^
                         std::rotl(inverse, 3) ^ std::rotl(inverse, 4) ^ affineConstant;
    }
    return box;
}();

/// What a byte of row 0 adds to its column once substituted and mixed. Other rows rotate it.
constexpr auto mixing = [] {
    std::array<uint32_t, 256> table = {};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const uint32_t once = substitution[i];
        const uint32_t twice = doubled(substitution[i]);
        table[i] = twice << 24 | once << 16 | once << 8 | (twice ^ once);
    }
    return table;
}();

constexpr uint8_t row(uint32_t column, int index)
{
    return static_cast<uint8_t>(column >> (24 - 8 * index));
}

/// Both build a column from row 0 of `a`, row 1 of `b`, row 2 of `c` and row 3 of `d`.
uint32_t substituted(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    return uint32_t{substitution[row(a, 0)]} << 24 | substitution[row(b, 1)] << 16 |
           substitution[row(c, 2)] << 8 | substitution[row(d, 3)];
}

uint32_t mixed(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    return mixing[row(a, 0)] ^ std::rotr(mixing[row(b, 1)], 8) ^ std::rotr(mixing[row(c, 2)], 16) ^
           std::rotr(mixing[row(d, 3)], 24);
}

template <auto column>
State applyRound(const State& s, const uint32_t* key)
{
    return {column(s[0], s[1], s[2], s[3]) ^ key[0], column(s[1], s[2], s[3], s[0]) ^ key[1],
            column(s[2], s[3], s[0], s[1]) ^ key[2], column(s[3], s[0], s[1], s[2]) ^ key[3]};
}

State load(const void* bytes)
{
    State state;
    std::memcpy(state.data(), bytes, blockSize);
    return state;
}

void store(uint8_t* bytes, const State& state)
{
    std::memcpy(bytes, state.data(), blockSize);
}

State combined(const State& a, const State& b)
{
    return {a[0] ^ b[0], a[1] ^ b[1], a[2] ^ b[2], a[3] ^ b[3]};
}

State encrypt(RoundKeys keys, State state)
{
    state = combined(state, load(keys.words));
    for (unsigned round = 1; round < keys.rounds; ++round)
        state = applyRound<mixed>(state, keys.words + 4 * round);
    return applyRound<substituted>(state, keys.words + 4 * keys.rounds);
}

void encryptBlock(RoundKeys keys, const uint8_t* input, uint8_t* output)
{
    store(output, encrypt(keys, load(input)));
}

template <bool encrypting>
void runCfb(RoundKeys keys, uint8_t* feedback, uint8_t* output, const uint8_t* input,
            std::size_t blocks)
{
    State previous = load(feedback);
    for (; blocks > 0; --blocks, input += blockSize, output += blockSize) {
        const State given = load(input);
        const State result = combined(given, encrypt(keys, previous));
        store(output, result);
        previous = encrypting ? result : given;
    }
    store(feedback, previous);
}

} // namespace

void expandKey(const uint8_t* key, unsigned rounds, uint32_t* words)
{
    const unsigned keyWords = rounds - 6;
    std::memcpy(words, key, keyWords * sizeof *words);

    uint8_t roundConstant = 1;
    for (unsigned i = keyWords; i < 4 * (rounds + 1); ++i) {
        uint32_t word = words[i - 1];
        if (i % keyWords == 0) {
            word = std::rotl(substituted(word, word, word, word), 8);
            word ^= static_cast<uint32_t>(roundConstant) << 24;
            roundConstant = doubled(roundConstant);
        } else if (keyWords == 8 && i % keyWords == 4) {
            word = substituted(word, word, word, word);
        }
        words[i] = words[i - keyWords] ^ word;
    }
}

const Engine portableEngine = {encryptBlock, runCfb<true>, runCfb<false>};

} // namespace ZtLib300::aes
