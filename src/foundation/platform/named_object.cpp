/*
 * Supplies what named objects share: a private folder per user, file paths made from names, and
 * waiting by retries. `PathOf` has `Folder` create and check the folder each time and gives an
 * empty path if it is not private. A waiting loop gets its end from `Deadline` and calls
 * `PauseUntilRetry` after each failed attempt.
 */
#include "named_object.h"

#include "svgeom/foundation/platform/named_mutex.h"

#include "environment.h"

#include <algorithm>
#include <cstdint>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace svgeom::named {

namespace {

constexpr mode_t kPrivateFolderMode = 0700;
constexpr mode_t kGroupAndOtherBits = 077;
constexpr std::size_t kLongestEncodedName = 200;
constexpr std::size_t kKeptOfLongName = 180;
constexpr std::chrono::milliseconds kLongestPause{10};

// `lstat` does not follow a symbolic link, so a link to a folder is refused. Mode 0700 passes;
// 0750 fails, as 0750 & 077 leaves 050.
bool IsPrivateFolder(const std::string& folder)
{
    struct stat info
    {};
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & kGroupAndOtherBits) == 0;
}

std::uint64_t Fnv1a(std::string_view text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
}

// Writes the highest digit first: 0x2F with 2 digits uses shifts 4 and 0 and gives `2F`.
void AppendHex(std::uint64_t value, int digits, std::string& out)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        out += kDigits[(value >> shift) & 0xF];
    }
}

/// `name` with every byte other than a letter, a digit, `_` or `-` written as `%XX`, so that no name
/// can climb out of the folder or meet another; a very long one is cut and told apart by its hash.
std::string EncodeName(std::string_view name)
{
    std::string encoded;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
            byte == '_' || byte == '-') {
            encoded += c;
        } else {
            encoded += '%';
            AppendHex(byte, 2, encoded);
        }
    }
    // A cut name has 180 + 1 + 16 = 197 bytes. `~` itself is encoded as `%7E`, so a cut name
    // cannot equal an uncut one. The hash covers the whole original name, including the part cut
    // off.
    if (encoded.size() > kLongestEncodedName) {
        encoded.resize(kKeptOfLongName);
        encoded += '~';
        AppendHex(Fnv1a(name), 16, encoded);
    }
    return encoded;
}

} // namespace

std::string Folder()
{
    const std::string runtime = env::Get("XDG_RUNTIME_DIR");
    const std::string folder = env::IsAbsolute(runtime) ? env::WithoutTrailingSlash(runtime) + "/svgeom"
                                                        : "/tmp/svgeom-" + std::to_string(::geteuid());
    ::mkdir(folder.c_str(), kPrivateFolderMode);
    // `mkdir` also fails when the folder exists, so its result is ignored and this check decides.
    return IsPrivateFolder(folder) ? folder : std::string();
}

std::string PathOf(std::string_view kind, std::string_view name)
{
    const std::string folder = Folder();
    if (folder.empty()) {
        return {};
    }
    return folder + "/" + std::string(kind) + "." + EncodeName(name);
}

// No value means waiting without end; the steady clock is unaffected by changes to the system
// time.
std::optional<std::chrono::steady_clock::time_point> Deadline(DWORD timeoutMs)
{
    if (timeoutMs == kInfinite) {
        return std::nullopt;
    }
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
}

// Starting from 1 ms, the pauses run 1, 2, 4, 8, 10, 10. Once the deadline has come, it returns
// false without sleeping.
bool PauseUntilRetry(const std::optional<std::chrono::steady_clock::time_point>& deadline,
                     std::chrono::milliseconds& pause)
{
    auto wait = pause;
    if (deadline) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= *deadline) {
            return false;
        }
        // Rounded up, since 0.3 ms left would otherwise become a pause of 0 and the loop would
        // spin.
        wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(*deadline - now));
    }
    std::this_thread::sleep_for(wait);
    pause = std::min(pause * 2, kLongestPause);
    return true;
}

// False once the path is removed or names a new file, though `fd` still refers to the old one.
bool IsFileAt(int fd, const std::string& path)
{
    struct stat opened
    {};
    struct stat named
    {};
    return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

} // namespace svgeom::named
