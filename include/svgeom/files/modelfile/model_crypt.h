#pragma once
/// Password protection of model files: the whole file is put through RC4 keyed with the MD5 of
/// the password. This is a file format's obfuscation, kept so that such files stay readable, and
/// no protection by today's standards.

#include "svgeom/foundation/platform/types.h"

#include <cstdint>

namespace svgeom {

class Rc4Cipher;
class TWBlob;

/// The results of the functions below.
enum ECryptResult : std::int32_t
{
    eCryptSuccess = 1,
    eCryptEmptyData = 0,
    eCryptEmptyPassword = -1,
    eCryptNoProvider = -2,
    eCryptNoHash = -3,
    eCryptHashFailed = -4,
    eCryptNoKey = -5, ///< no key of the algorithm asked for
    eCryptFailed = -6,
    eCryptReadFailed = -20,
    eCryptWriteFailed = -21,
};

/// The directions of a transformation.
enum ECryptMode : int
{
    eCryptDecrypt = 0,
    eCryptEncrypt = 1,
};

/// The algorithm ids that the key derivation knows.
inline constexpr UINT kAlgorithmMd5 = 0x8003;
inline constexpr UINT kAlgorithmRc4 = 0x6801;
/// The shortest password that protects model files.
inline constexpr std::size_t kMinPasswordLength = 5;

/// Encrypts (mode 1) or decrypts (mode 0) the file in place. The file is replaced as a save replaces
/// it, only after the whole content was transformed, and is left unchanged on every other result
/// than success.
int CryptFileWithPassword(const CString& path, int mode, const CString& password);
/// Transforms the blob in place with the key derived from the password for `algorithm`.
int DeriveKeyAndCrypt(TWBlob& blob, int mode, const CString& password, UINT algorithm);
/// Transforms the blob in place; false without a key or with an empty blob.
bool CryptBlobWithKey(Rc4Cipher* key, TWBlob& blob, int mode);
/// The blob encrypted into a new one; empty without a key or data.
TWBlob EncryptBlobWithKey(Rc4Cipher* key, const TWBlob& blob);

} // namespace svgeom
