/*
 * Computes MD5 digests and runs RC4 through Nettle, turning a password into a key by its MD5
 * digest. A cipher object advances its keystream with each call, so both sides have to start from
 * a fresh key and process the same bytes in the same order.
 */
#include "svgeom/foundation/base/cipher.h"

#include <nettle/arcfour.h>
#include <nettle/md5.h>

#include <stdexcept>

namespace svgeom {

static_assert(kMd5DigestSize == MD5_DIGEST_SIZE);

Md5Digest ComputeMd5(std::span<const BYTE> data)
{
    md5_ctx context;
    md5_init(&context);
    md5_update(&context, data.size(), data.data());
    Md5Digest digest{};
    md5_digest(&context, digest.size(), digest.data());
    return digest;
}

Md5Digest ComputeMd5(std::string_view text)
{
    return ComputeMd5(std::span(reinterpret_cast<const BYTE*>(text.data()), text.size()));
}

struct Rc4Cipher::State
{
    arcfour_ctx context;
};

Rc4Cipher::Rc4Cipher(std::span<const BYTE> key) : m_state(std::make_unique<State>())
{
    // Checked before the call because Nettle treats a key length outside this range as a
    // programming error, not as a reportable failure.
    if (key.size() < ARCFOUR_MIN_KEY_SIZE || key.size() > ARCFOUR_MAX_KEY_SIZE) {
        throw std::invalid_argument("an RC4 key has 1 to 256 bytes");
    }
    arcfour_set_key(&m_state->context, key.size(), key.data());
}

Rc4Cipher Rc4Cipher::FromPassword(std::string_view password)
{
    return Rc4Cipher(ComputeMd5(password));
}

// Defaulted here, where `State` is complete, as `unique_ptr` needs in order to delete it.
Rc4Cipher::~Rc4Cipher() = default;
Rc4Cipher::Rc4Cipher(Rc4Cipher&&) noexcept = default;
Rc4Cipher& Rc4Cipher::operator=(Rc4Cipher&&) noexcept = default;

void Rc4Cipher::Crypt(std::span<BYTE> data)
{
    // Source and destination are the same; RC4 is symmetric, so this both encrypts and decrypts.
    arcfour_crypt(&m_state->context, data.size(), data.data(), data.data());
}

} // namespace svgeom
