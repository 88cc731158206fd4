// Password protection of model files.

#include "svgeom/files/modelfile/model_crypt.h"

#include "svgeom/files/modelfile/replacing_file.h"
#include "svgeom/foundation/base/blob/tw_blob.h"
#include "svgeom/foundation/base/cipher.h"

#include <algorithm>

namespace svgeom {

int CryptFileWithPassword(const CString& path, int mode, const CString& password)
{
    TWBlob blob;
    if (!blob.Read(path)) {
        return eCryptReadFailed;
    }
    // The cipher works on the copy in memory, so a failure here returns before the file on disk is
    // touched.
    const int result = DeriveKeyAndCrypt(blob, mode, password, kAlgorithmRc4);
    if (result != eCryptSuccess) {
        return result;
    }
    return ReplacingFile::Replace(path, blob.GetBytes()) ? eCryptSuccess : eCryptWriteFailed;
}

// The checks run in a fixed order, so empty data with an empty password reports eCryptEmptyData.
// The blob is unchanged when one of them fails.
int DeriveKeyAndCrypt(TWBlob& blob, int mode, const CString& password, UINT algorithm)
{
    if (blob.IsEmpty()) {
        return eCryptEmptyData;
    }
    if (password.empty()) {
        return eCryptEmptyPassword;
    }
    if (algorithm != kAlgorithmRc4) {
        return eCryptNoKey;
    }
    // RC4 state moves on with the data, so each call starts from a fresh key; otherwise decryption
    // would not line up with encryption.
    Rc4Cipher key = Rc4Cipher::FromPassword(password);
    return CryptBlobWithKey(&key, blob, mode) ? eCryptSuccess : eCryptFailed;
}

bool CryptBlobWithKey(Rc4Cipher* key, TWBlob& blob, int mode)
{
    // Any mode other than eCryptDecrypt encrypts. RC4 is its own inverse, so both branches run the
    // same Crypt: this one on a copy, the other in place.
    if (mode != eCryptDecrypt) {
        TWBlob encrypted = EncryptBlobWithKey(key, blob);
        if (encrypted.IsEmpty()) {
            return false;
        }
        blob = std::move(encrypted);
        return true;
    }
    if (!key || blob.IsEmpty()) {
        return false;
    }
    key->Crypt(blob.GetBytes());
    return true;
}

TWBlob EncryptBlobWithKey(Rc4Cipher* key, const TWBlob& blob)
{
    if (!key || blob.IsEmpty()) {
        return {};
    }
    TWBlob encrypted = blob;
    key->Crypt(encrypted.GetBytes());
    return encrypted;
}

} // namespace svgeom
