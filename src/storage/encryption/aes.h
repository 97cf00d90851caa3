// The AES block function on little-endian words, in a portable and a hardware form.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ZtLib300::aes {

constexpr std::size_t blockSize = 16;

/// 4 * (rounds + 1) words.
struct RoundKeys {
    const std::uint32_t* words;
    unsigned rounds;
};

/// `key` has 16, 24 or 32 bytes, for 10, 12 or 14 rounds.
void expandKey(const std::uint8_t* key, unsigned rounds, std::uint32_t* words);

/// Runs cipher feedback over whole blocks. `feedback` holds the ciphertext block that precedes
/// them and receives the last of them. `output` may be `input`.
using CfbFunction = void (*)(RoundKeys keys, std::uint8_t* feedback, std::uint8_t* output,
                             const std::uint8_t* input, std::size_t blocks);

struct Engine {
    void (*encryptBlock)(RoundKeys keys, const std::uint8_t* input, std::uint8_t* output);
    CfbFunction encryptCfb;
    CfbFunction decryptCfb;
};

extern const Engine portableEngine;

/// Null when the processor has no AES instructions.
const Engine* hardwareEngine();

} // namespace ZtLib300::aes
