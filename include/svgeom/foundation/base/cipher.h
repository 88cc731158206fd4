#pragma once
/// The digest and the stream cipher of password-protected model files. This is a file format's
/// obfuscation, kept so that such files stay readable, and no protection by today's standards.

#include "svgeom/foundation/platform/types.h"

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

namespace svgeom {

constexpr std::size_t kMd5DigestSize = 16;
using Md5Digest = std::array<BYTE, kMd5DigestSize>;

/// The MD5 digest of the bytes.
Md5Digest ComputeMd5(std::span<const BYTE> data);
Md5Digest ComputeMd5(std::string_view text);

/// An RC4 key stream. Encrypting and decrypting are the same operation, continuing the stream.
class Rc4Cipher
{
public:
    /// Keys of 1 to 256 bytes; a key outside that range throws `std::invalid_argument`.
    explicit Rc4Cipher(std::span<const BYTE> key);
    /// The cipher of a password: its key is the 16 bytes of the password's MD5.
    static Rc4Cipher FromPassword(std::string_view password);
    ~Rc4Cipher();
    Rc4Cipher(Rc4Cipher&&) noexcept;
    Rc4Cipher& operator=(Rc4Cipher&&) noexcept;

    /// Transforms the bytes in place. A cipher that was moved from has no stream left to use.
    void Crypt(std::span<BYTE> data);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace svgeom
