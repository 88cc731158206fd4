#include "svgeom/foundation/platform/temp_file.h"

#include "svgeom/foundation/platform/folders.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace svgeom {

namespace {

constexpr int kNameAttempts = 100;
constexpr int kRandomDigits = 16;
constexpr mode_t kPrivateFileMode = 0600;

std::string RandomText()
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device source;
    std::string text;
    while (text.size() < kRandomDigits) {
        for (unsigned bits = source(), i = 0; i < 8 && text.size() < kRandomDigits; ++i, bits >>= 4) {
            text += kDigits[bits & 0xF];
        }
    }
    return text;
}

/// Creates `path` if no file has that name; 0, or the system's error number.
int CreateExclusively(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFileMode);
    if (fd < 0) {
        return errno;
    }
    // The mask of the process may have taken bits away; the owner must still read and write.
    const int error = ::fchmod(fd, kPrivateFileMode) == 0 ? 0 : errno;
    ::close(fd);
    if (error != 0) {
        ::unlink(path.c_str());
    }
    return error;
}

} // namespace

std::optional<TempFile> TempFile::Create(std::string_view prefix, std::string_view extension, std::string_view folder,
                                         int* error)
{
    std::string base = folder.empty() ? GetTempFolder() : std::string(folder);
    if (base.back() != '/') {
        base += '/';
    }
    base += prefix;
    int lastError = EEXIST;
    for (int attempt = 0; attempt < kNameAttempts && lastError == EEXIST; ++attempt) {
        std::string path = base + RandomText() + std::string(extension);
        lastError = CreateExclusively(path);
        if (lastError == 0) {
            return TempFile(std::move(path));
        }
    }
    if (error) {
        *error = lastError;
    }
    return std::nullopt;
}

TempFile& TempFile::operator=(TempFile&& other) noexcept
{
    if (this != &other) {
        Remove();
        m_path = std::exchange(other.m_path, {});
    }
    return *this;
}

bool TempFile::Remove()
{
    if (m_path.empty()) {
        return false;
    }
    const bool removed = ::unlink(m_path.c_str()) == 0;
    m_path.clear();
    return removed;
}

} // namespace svgeom
