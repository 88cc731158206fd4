// Files written beside the one they replace.

#include "svgeom/files/modelfile/replacing_file.h"

#include "svgeom/foundation/platform/exceptions.h"

#include <cerrno>
#include <random>
#include <system_error>

namespace svgeom {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxNameAttempts = 64;
constexpr const char* kBesideSuffix = ".saving";

CString FollowLinks(const CString& path)
{
    std::error_code error;
    fs::path current = path;
    for (int hops = 0; hops < kMaxNameAttempts && fs::is_symlink(current, error); ++hops) {
        const fs::path link = fs::read_symlink(current, error);
        if (error) {
            break;
        }
        current = link.is_absolute() ? link : current.parent_path() / link;
    }
    return current.string();
}

CString BesideName(const CString& target, unsigned salt)
{
    const fs::path path = target;
    const CString name = "." + path.filename().string() + "." + std::to_string(salt) + kBesideSuffix;
    return (path.parent_path() / name).string();
}

} // namespace

std::unique_ptr<ReplacingFile> ReplacingFile::Open(const CString& path, int* error)
{
    std::unique_ptr<ReplacingFile> file(new ReplacingFile);
    file->m_target = FollowLinks(path);
    std::error_code statusError;
    const fs::file_status status = fs::status(file->m_target, statusError);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        return file->m_file.Open(file->m_target, CFile::modeWrite | CFile::modeCreate, error) ? std::move(file)
                                                                                              : nullptr;
    }
    if (fs::exists(status)) {
        CDiskFile probe;
        if (!probe.Open(file->m_target, CFile::modeWrite | CFile::modeCreate | CFile::modeNoTruncate, error)) {
            return nullptr;
        }
        file->m_perms = status.permissions();
    }
    return file->OpenBeside(error) ? std::move(file) : nullptr;
}

bool ReplacingFile::OpenBeside(int* error)
{
    std::random_device random;
    int lastError = 0;
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
        const CString name = BesideName(m_target, random());
        if (m_file.Open(name, CFile::modeWrite | CFile::modeCreateNew, &lastError)) {
            m_beside = name;
            return true;
        }
        if (lastError != EEXIST) {
            break;
        }
    }
    if (error) {
        *error = lastError;
    }
    return false;
}

ReplacingFile::~ReplacingFile()
{
    if (!m_committed && !m_beside.empty()) {
        m_file.Close();
        std::error_code error;
        fs::remove(m_beside, error);
    }
}

bool ReplacingFile::Commit()
{
    try {
        m_file.Flush();
        m_file.Close();
    } catch (const CFileException&) {
        return false;
    }
    if (m_beside.empty()) {
        m_committed = true;
        return true;
    }
    std::error_code error;
    if (m_perms) {
        fs::permissions(m_beside, *m_perms, error);
    }
    if (!RenameFile(m_beside, m_target)) {
        return false;
    }
    m_committed = true;
    return true;
}

} // namespace svgeom
