/*
 * Checks MD5 and RC4 against published results, then the password path that joins them, where the
 * MD5 digest of the password serves as the RC4 key. RC4 changes the data in place and the cipher
 * object remembers its position in the key stream. Undoing a pass therefore takes a fresh cipher
 * with the same key.
 */
#include "svgeom/foundation/base/cipher.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace svgeom {
namespace {

// Each byte gives exactly two digits, with a leading zero where needed, so 0x0c becomes "0c". The
// third character of the array holds the terminator that snprintf writes.
std::string Hex(std::span<const BYTE> bytes)
{
    std::string text;
    for (const BYTE byte : bytes) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", byte);
        text += digits;
    }
    return text;
}

std::vector<BYTE> Bytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

TEST(Crypto, Md5ReproducesTheRfc1321Suite)
{
    // The messages of 62 and 80 characters need a second 64-byte block: beyond 55 characters, the
    // padding byte and the 8-byte length no longer fit in the first.
    const struct
    {
        const char* message;
        const char* digest;
    } suite[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [message, digest] : suite) {
        SCOPED_TRACE(message);
        EXPECT_EQ(Hex(ComputeMd5(message)), digest);
    }
}

TEST(Crypto, Rc4ReproducesPublishedKeyStreams)
{
    // RFC 6229, the first 16 bytes of the key stream for two of its keys.
    const struct
    {
        std::vector<BYTE> key;
        const char* stream;
    } rfc6229[] = {
        {{0x01, 0x02, 0x03, 0x04, 0x05}, "b2396305f03dc027ccc3524a0a1118a8"},
        {{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f, 0x10},
         "9ac7cc9a609d1ef7b2932899cde41b97"},
    };
    for (const auto& [key, stream] : rfc6229) {
        SCOPED_TRACE(stream);
        // RC4 XORs the data with the key stream, so encrypting zeros yields the stream itself.
        std::vector<BYTE> zeros(16, 0);
        Rc4Cipher(key).Crypt(zeros);
        EXPECT_EQ(Hex(zeros), stream);
    }
    // The classic text vectors: key, plain text, cipher text.
    const struct
    {
        const char* key;
        const char* plain;
        const char* cipher;
    } texts[] = {
        {"Key", "Plaintext", "bbf316e8d940af0ad3"},
        {"Wiki", "pedia", "1021bf0420"},
        {"Secret", "Attack at dawn", "4543cb48deea40ac797757fb1333"},
    };
    for (const auto& [key, plain, cipher] : texts) {
        SCOPED_TRACE(key);
        std::vector<BYTE> data = Bytes(plain);
        Rc4Cipher(Bytes(key)).Crypt(data);
        EXPECT_EQ(Hex(data), cipher);
    }
}

TEST(Crypto, APasswordKeysRc4WithItsMd5)
{
    EXPECT_EQ(Hex(ComputeMd5("hello")), "5d41402abc4b2a76b9719d911017c592");

    const std::vector<BYTE> plain = Bytes("PersistManager_Shema: a model file of some length");
    std::vector<BYTE> data = plain;
    Rc4Cipher::FromPassword("hello").Crypt(data);
    // Builds the same result by hand, with the digest passed directly as the key.
    std::vector<BYTE> expected = plain;
    const Md5Digest key = ComputeMd5("hello");
    Rc4Cipher(key).Crypt(expected);
    EXPECT_EQ(data, expected);
    // Without this check, a Crypt that did nothing would pass the comparison above.
    EXPECT_NE(data, plain);

    // The stream continues across calls, and a second pass with a fresh cipher restores the text.
    Rc4Cipher back = Rc4Cipher::FromPassword("hello");
    // The second call must go on at byte 10 of the key stream. If it started again at byte 0, the
    // text would be garbled from its eleventh byte.
    back.Crypt(std::span(data).first(10));
    back.Crypt(std::span(data).subspan(10));
    EXPECT_EQ(data, plain);
}

TEST(Crypto, Rc4RefusesKeysOutsideItsRange)
{
    // The key schedule repeats the key over a table of 256 entries: an empty key has nothing to
    // repeat, and bytes beyond 256 would have no effect. The cases sit on both sides of the upper
    // limit.
    EXPECT_THROW(Rc4Cipher(std::vector<BYTE>{}), std::invalid_argument);
    EXPECT_THROW(Rc4Cipher(std::vector<BYTE>(257, 1)), std::invalid_argument);
    EXPECT_NO_THROW(Rc4Cipher(std::vector<BYTE>(256, 1)));
}

} // namespace
} // namespace svgeom
