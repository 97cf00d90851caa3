// The cipher of compressed record streams: AES in cipher-feedback mode.
#pragma once

#include <ztlib/ztbase.h>

#include <array>
#include <cstdint>

namespace ZtLib300 {

inline constexpr Int32u CipherBlockSize = 16;
/// A block, an initialisation vector or a 128-bit key.
using CipherBlock = std::array<BYTE, CipherBlockSize>;

/// AES, except that key and data are read as little-endian 32-bit words. A standard AES gives the
/// same result when the bytes of every word of key, input and output are reversed. Stored
/// documents depend on this order.
class ZTLIB_API Rijndael {
public:
    /// `input` and `output` may be the same block.
    virtual void transformBlock(const BYTE* input, BYTE* output) = 0;
    virtual void transformBlock(BYTE* block) = 0;
    /// Wipes the key.
    virtual ~Rijndael();

protected:
    /// Throws `CInvalidArgException*` unless the key has 16, 24 or 32 bytes.
    Rijndael(const BYTE* key, Int32u keyLength);

    Int32u m_rounds;
    std::array<std::uint32_t, 60> m_expandedKey = {};
};

/// The forward cipher, which is all that feedback mode needs for either direction.
class ZTLIB_API RijndaelEncryption : public Rijndael {
public:
    RijndaelEncryption(const BYTE* key, Int32u keyLength) : Rijndael(key, keyLength) {}

    void transformBlock(const BYTE* input, BYTE* output) override;
    void transformBlock(BYTE* block) override;

private:
    friend class CFBMode;
};

/// Encrypts or decrypts (never both) one run of bytes, in pieces of any size. It cannot be moved
/// back, and does not detect altered data. `output` is `input` or does not overlap it.
class ZTLIB_API CFBMode {
public:
    /// `cipher` must outlive this object. `feedbackSize` is 1 to 16 bytes, and 0 stands for 16.
    CFBMode(RijndaelEncryption* cipher, const BYTE iv[CipherBlockSize], Int32u feedbackSize = 0);

    void encrypt(BYTE* output, const BYTE* input, Int32u n);
    void encrypt(BYTE* buffer, Int32u n) { encrypt(buffer, buffer, n); }
    void decrypt(BYTE* output, const BYTE* input, Int32u n);
    void decrypt(BYTE* buffer, Int32u n) { decrypt(buffer, buffer, n); }

private:
    void process(bool encrypting, BYTE* output, const BYTE* input, Int32u n);
    void startSegment();

    RijndaelEncryption* m_cipher;
    Int32u m_feedbackSize;
    Int32u m_used = 0;
    CipherBlock m_register;
    /// Each byte gives way to the ciphertext byte that it has served for.
    CipherBlock m_keystream;
};

} // namespace ZtLib300
