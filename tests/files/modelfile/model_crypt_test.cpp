/*
 * Checks password encryption of files and of blobs in memory against a separately written RC4. The
 * fixture gives each test a temporary file with known bytes, which is encrypted in place, compared
 * with the reference cipher and decrypted again. The failure cases tell the result codes apart and
 * require the data to be unchanged. A last test takes a blob through both directions with a short
 * password.
 */
#include "svgeom/files/modelfile/model_crypt.h"

#include "svgeom/files/paths/file_folders.h"
#include "svgeom/foundation/base/blob/tw_blob.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

namespace svgeom {
namespace {

using Bytes = std::vector<std::uint8_t>;

/// RC4 written from its definition, to check the library's cipher against.
Bytes ReferenceRc4(const Bytes& key, Bytes data)
{
    // The key is repeated to cover all 256 steps, so a 16-byte key is used 16 times. It must not
    // be empty, as its size is a divisor.
    std::array<std::uint8_t, 256> s{};
    std::iota(s.begin(), s.end(), 0);
    for (std::size_t i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + key[i % key.size()]) % 256;
        std::swap(s[i], s[j]);
    }
    std::size_t i = 0;
    std::size_t j = 0;
    for (std::uint8_t& byte : data) {
        i = (i + 1) % 256;
        j = (j + s[i]) % 256;
        std::swap(s[i], s[j]);
        // The key stream is only XORed in, so the same function both encrypts and decrypts.
        byte ^= s[(s[i] + s[j]) % 256];
    }
    return data;
}

Bytes FromHex(const std::string& hex)
{
    // Two digits make one byte: "5d41" gives 0x5D and 0x41. Input that is no hexadecimal number
    // makes `std::stoi` throw.
    Bytes bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

Bytes ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class CryptFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_path = twMakeExternTempFile("glm");
        std::ofstream(m_path, std::ios::binary).write(reinterpret_cast<const char*>(kPlain.data()), kPlain.size());
    }
    void TearDown() override { std::filesystem::remove(m_path); }

    // The zero byte and the bytes above 0x7F would expose code that treats the content as text
    // ending at a NUL.
    inline static const Bytes kPlain = {'P', 'e', 'r', 's', 'i', 's', 't', 0, 1, 2, 3, 0xFF, 0x80, 'z'};
    CString m_path;
};

TEST_F(CryptFile, EncryptsWithRc4KeyedByTheMd5OfThePassword)
{
    ASSERT_EQ(CryptFileWithPassword(m_path, eCryptEncrypt, "hello"), eCryptSuccess);
    const Bytes encrypted = ReadAll(m_path);
    ASSERT_EQ(encrypted.size(), kPlain.size());
    EXPECT_NE(encrypted, kPlain);
    // The 32 digits become a 16-byte key, and the reference cipher must recover the plain bytes
    // from the library's output.
    EXPECT_EQ(ReferenceRc4(FromHex("5d41402abc4b2a76b9719d911017c592"), encrypted), kPlain);

    ASSERT_EQ(CryptFileWithPassword(m_path, eCryptDecrypt, "hello"), eCryptSuccess);
    EXPECT_EQ(ReadAll(m_path), kPlain);
}

TEST_F(CryptFile, FailuresLeaveTheFileAlone)
{
    EXPECT_EQ(CryptFileWithPassword(m_path, eCryptEncrypt, ""), eCryptEmptyPassword);
    EXPECT_EQ(ReadAll(m_path), kPlain);
    EXPECT_EQ(CryptFileWithPassword(m_path + ".missing", eCryptEncrypt, "hello"), eCryptReadFailed);

    // Opening with `trunc` leaves an existing file of length zero, which has a result code other
    // than that of a missing file.
    std::ofstream(m_path, std::ios::trunc);
    EXPECT_EQ(CryptFileWithPassword(m_path, eCryptEncrypt, "hello"), eCryptEmptyData);

    TWBlob blob(kPlain.data(), kPlain.size());
    // A hash algorithm is passed where a cipher is needed, so no key results and the blob must
    // keep its bytes.
    EXPECT_EQ(DeriveKeyAndCrypt(blob, eCryptEncrypt, "hello", kAlgorithmMd5), eCryptNoKey);
    EXPECT_EQ(Bytes(blob.GetData(), blob.GetData() + blob.GetSize()), kPlain);
    EXPECT_FALSE(CryptBlobWithKey(nullptr, blob, eCryptDecrypt));
    EXPECT_TRUE(EncryptBlobWithKey(nullptr, blob).IsEmpty());
}

TEST(CryptBlob, FourCharactersAreAcceptedHere)
{
    TWBlob blob("abcdef", 6);
    ASSERT_EQ(DeriveKeyAndCrypt(blob, eCryptEncrypt, "abcd", kAlgorithmRc4), eCryptSuccess);
    ASSERT_EQ(DeriveKeyAndCrypt(blob, eCryptDecrypt, "abcd", kAlgorithmRc4), eCryptSuccess);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(blob.GetData()), blob.GetSize()), "abcdef");
}

} // namespace
} // namespace svgeom
