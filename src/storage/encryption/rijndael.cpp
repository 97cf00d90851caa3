/*
 * Provides AES encryption of single blocks and cipher feedback mode on top of it. The block work
 * goes to the hardware or the portable engine, while CFBMode keeps the position within a segment,
 * so a stream may be passed in pieces of any length.
 */
#include <ztlib/rijndael.h>

#include "storage/encryption/aes.h"

#include <afx.h>

#include <algorithm>

namespace ZtLib300 {

namespace {

const aes::Engine& engine()
{
    static const aes::Engine* const hardware = aes::hardwareEngine();
    return hardware ? *hardware : aes::portableEngine;
}

} // namespace

// Gives 10, 12 or 14 rounds for 16, 24 or 32 bytes; other lengths are refused before the key is
// expanded.
Rijndael::Rijndael(const BYTE* key, Int32u keyLength) : m_rounds(keyLength / 4 + 6)
{
    if (!key || (keyLength != 16 && keyLength != 24 && keyLength != 32))
        AfxThrowInvalidArgException();
    aes::expandKey(key, m_rounds, m_expandedKey.data());
}

Rijndael::~Rijndael()
{
    ::SecureZeroMemory(m_expandedKey.data(), sizeof m_expandedKey);
}

void RijndaelEncryption::transformBlock(const BYTE* input, BYTE* output)
{
    engine().encryptBlock({m_expandedKey.data(), m_rounds}, input, output);
}

void RijndaelEncryption::transformBlock(BYTE* block)
{
    transformBlock(block, block);
}

CFBMode::CFBMode(RijndaelEncryption* cipher, const BYTE iv[CipherBlockSize], Int32u feedbackSize)
    : m_cipher(cipher),
      m_feedbackSize(feedbackSize == 0 ? CipherBlockSize : std::min(feedbackSize, CipherBlockSize))
{
    std::copy_n(iv, CipherBlockSize, m_register.begin());
    m_cipher->transformBlock(m_register.data(), m_keystream.data());
}

void CFBMode::encrypt(BYTE* output, const BYTE* input, Int32u n)
{
    process(true, output, input, n);
}

void CFBMode::decrypt(BYTE* output, const BYTE* input, Int32u n)
{
    process(false, output, input, n);
}

void CFBMode::process(bool encrypting, BYTE* output, const BYTE* input, Int32u n)
{
    for (Int32u done = 0; done < n;) {
        const Int32u blocks = (n - done) / CipherBlockSize;
        // At this point m_keystream holds the last 16 ciphertext bytes, just the feedback that the
        // engine expects. For 40 bytes it takes two blocks, and the other 8 go singly, leaving
        // m_used at 8.
        if (m_used == CipherBlockSize && blocks > 0) {
            const aes::CfbFunction run = encrypting ? engine().encryptCfb : engine().decryptCfb;
            run({m_cipher->m_expandedKey.data(), m_cipher->m_rounds}, m_keystream.data(),
                output + done, input + done, blocks);
            done += blocks * CipherBlockSize;
            continue;
        }

        if (m_used == m_feedbackSize)
            startSegment();
        const BYTE given = input[done];
        const BYTE result = given ^ m_keystream[m_used];
        // Used keystream bytes are replaced by ciphertext, which startSegment later feeds back.
        m_keystream[m_used++] = encrypting ? result : given;
        output[done++] = result;
    }
}

void CFBMode::startSegment()
{
    // With a feedback size of 1 the oldest byte drops out and the new one goes to index 15. With
    // 16 the whole register is replaced.
    const auto vacant = std::shift_left(m_register.begin(), m_register.end(), m_feedbackSize);
    std::copy_n(m_keystream.begin(), m_feedbackSize, vacant);
    m_cipher->transformBlock(m_register.data(), m_keystream.data());
    m_used = 0;
}

} // namespace ZtLib300
