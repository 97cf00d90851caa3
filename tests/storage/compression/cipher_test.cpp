/*
 * Checks AES block encryption and cipher feedback mode against published vectors, first on the
 * bare engines and then through the cipher and mode classes. The vectors are turned into the
 * library's word order once, as constants, and shared by the tests. The last test has no published
 * vector and rebuilds the keystream from the ciphertext instead.
 */
#include "storage/encryption/aes.h"
#include "support/streams.h"

#include <ztlib/rijndael.h>

using namespace ZtLib300;
using namespace zttest;

namespace {

/// Published vectors are for big-endian words.
Bytes swapped(const std::string& hex)
{
    // Each group of four bytes is reversed, so 2b7e1516 becomes 16157e2b. The length must be a
    // multiple of four, or the iterator would step past the end.
    Bytes bytes = fromHex(hex);
    for (auto word = bytes.begin(); word != bytes.end(); word += 4)
        std::reverse(word, word + 4);
    return bytes;
}

// From NIST SP 800-38A, F.3.13.
const Bytes key = swapped("2b7e151628aed2a6abf7158809cf4f3c");
const Bytes iv = swapped("000102030405060708090a0b0c0d0e0f");
const Bytes plain = swapped("6bc1bee22e409f96e93d7e117393172a ae2d8a571e03ac9c9eb76fac45af8e51"
                            "30c81c46a35ce411e5fbc1191a0a52ef f69f2445df4f9b17ad2b417be66c3710");
const Bytes encrypted =
    swapped("3b3fd92eb72dad20333449f8e83cfb4a c8a64537a0b3a93fcde3cdad9f1ce58b"
            "26751f67a3cbb140b1808cf187a4f4df c04b05357c5d1c0eeac4c66f9ff7f2e6");

TEST(Cipher, EveryEngineMatchesThePublishedVectors)
{
    std::vector<const aes::Engine*> engines = {&aes::portableEngine};
    if (aes::hardwareEngine())
        engines.push_back(aes::hardwareEngine());

    // From FIPS-197, appendix C.
    const Bytes longKey =
        swapped("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    const std::pair<unsigned, const char*> blocks[] = {{10, "69c4e0d86a7b0430d8cdb78070b4c55a"},
                                                       {12, "dda97ca4864cdfe06eaf70a0ec0d7191"},
                                                       {14, "8ea2b7ca516745bfeafc49904b496089"}};
    for (const aes::Engine* const engine : engines) {
        // 60 words hold the largest schedule, 4 * (14 + 1) for 14 rounds. The round count also
        // sets how much of longKey is used: 16, 24 or 32 bytes.
        std::uint32_t words[60];
        for (const auto& [rounds, expected] : blocks) {
            aes::expandKey(longKey.data(), rounds, words);
            Bytes block = swapped("00112233445566778899aabbccddeeff");
            engine->encryptBlock({words, rounds}, block.data(), block.data());
            EXPECT_EQ(block, swapped(expected));
        }

        aes::expandKey(key.data(), 10, words);
        Bytes data = plain;
        Bytes feedback = iv;
        engine->encryptCfb({words, 10}, feedback.data(), data.data(), data.data(), 4);
        EXPECT_EQ(data, encrypted);
        EXPECT_EQ(feedback, slice(encrypted, 48));
        // Encryption moved the feedback on to the last ciphertext block, so decryption needs the
        // vector again. It ends on that same block, although the ciphertext is overwritten in
        // place.
        feedback = iv;
        engine->decryptCfb({words, 10}, feedback.data(), data.data(), data.data(), 4);
        EXPECT_EQ(data, plain);
        EXPECT_EQ(feedback, slice(encrypted, 48));
    }
}

TEST(Cipher, FeedbackModeTakesPiecesOfAnySize)
{
    RijndaelEncryption cipher(key.data(), 16);
    for (const Int32u piece : {1, 15, 16, 17, 51, 64}) {
        // Sizes 0 and 16 both have to mean full-block feedback, since both sides meet the same
        // vectors.
        CFBMode encryptor(&cipher, iv.data(), 0);
        CFBMode decryptor(&cipher, iv.data(), 16);
        Bytes output(64);
        Bytes inPlace = encrypted;
        for (Int32u done = 0; done < 64; done += piece) {
            encryptor.encrypt(&output[done], &plain[done], std::min(piece, 64 - done));
            decryptor.decrypt(&inPlace[done], std::min(piece, 64 - done));
        }
        EXPECT_EQ(output, encrypted) << piece;
        EXPECT_EQ(inPlace, plain) << piece;
    }
}

TEST(Cipher, ShortFeedbackShiftsTheRegister)
{
    RijndaelEncryption cipher(key.data(), 16);
    Bytes output = plain;
    CFBMode(&cipher, iv.data(), 1).encrypt(output.data(), 64);

    // history[i] starts the 16-byte register for byte i: the vector at 0, then at 1 its last 15
    // bytes and the first ciphertext byte. Only the first keystream byte is used before the
    // register shifts.
    Bytes history = iv;
    history.insert(history.end(), output.begin(), output.end());
    for (size_t i = 0; i < plain.size(); ++i) {
        CipherBlock keystream;
        cipher.transformBlock(&history[i], keystream.data());
        ASSERT_EQ(output[i], plain[i] ^ keystream[0]) << i;
    }
}

} // namespace
