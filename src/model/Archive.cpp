/*
 * Reads a file straight through, or saves one by way of a temporary file that replaces the target
 * at the end. A save runs Open, then Write as often as needed, then Close, and only Close puts the
 * new file in place. A failed read or write sets m_bFailed, which makes later calls fail until the
 * next Open. The destructor and a new Open drop a save that was not closed.
 */
#include "model/Archive.h"

#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A save through a symbolic link replaces the file the link names, as writing through the
// link would, and leaves the link itself in place.
std::string ResolvedTarget(const std::string& path)
{
    std::error_code ec;
    if (!fs::is_symlink(path, ec))
        return path;
    const fs::path real = fs::canonical(path, ec);
    return ec ? path : real.string();
}

// Appends eight hex digits, lowest four bits first: 0x1234ABCD gives ".tmpdcba4321". The name
// keeps the target's folder, so the final rename stays within one directory.
std::string TemporaryNameFor(const std::string& target)
{
    static std::mt19937 generator{std::random_device{}()};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string name = target + ".tmp";
    std::uint32_t bits = generator();
    for (int i = 0; i < 8; ++i, bits >>= 4)
        name += kHex[bits & 0xF];
    return name;
}

}  // namespace

CArchive::~CArchive()
{
    if (m_mode == store)
        Discard();
}

int CArchive::Open(const std::string& path, Mode mode)
{
    // Reopening never puts an unfinished save in place.
    if (m_mode == store)
        Discard();
    m_file.reset();
    m_mode = mode;
    m_bFailed = false;
    if (mode == store)
        return OpenTemporary(ResolvedTarget(path));
    m_file.reset(std::fopen(path.c_str(), "rb"));
    return m_file != nullptr;
}

int CArchive::OpenTemporary(const std::string& target)
{
    // Exclusive creation: a name that happens to exist already is never truncated.
    constexpr int kAttempts = 16;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string name = TemporaryNameFor(target);
        // Cleared so that an old EEXIST cannot pass for this call's error; only a name clash is
        // worth another try.
        errno = 0;
        m_file.reset(std::fopen(name.c_str(), "wbx"));
        if (m_file) {
            m_strTarget = target;
            m_strTemporary = std::move(name);
            return 1;
        }
        if (errno != EEXIST)
            break;
    }
    return 0;
}

int CArchive::Read(std::span<std::uint8_t> data)
{
    if (!IsLoading() || m_bFailed)
        return 0;
    if (std::fread(data.data(), 1, data.size(), m_file.get()) != data.size())
        m_bFailed = true;
    return !m_bFailed;
}

int CArchive::Write(std::span<const std::uint8_t> data)
{
    if (!IsStoring() || m_bFailed)
        return 0;
    if (std::fwrite(data.data(), 1, data.size(), m_file.get()) != data.size())
        m_bFailed = true;
    return !m_bFailed;
}

int CArchive::Close()
{
    if (!m_file)
        return 0;
    if (m_mode == load) {
        m_file.reset();
        return !m_bFailed;
    }
    if (std::fflush(m_file.get()) != 0 || std::ferror(m_file.get()))
        m_bFailed = true;
    // release() gives up ownership first, otherwise the deleter would close the same file again.
    // The result counts because closing can still report a write error.
    if (std::fclose(m_file.release()) != 0)
        m_bFailed = true;
    if (m_bFailed) {
        Discard();
        return 0;
    }
    // The rename would leave the temporary file's own permissions, so an existing target's are
    // copied first. Failing to copy them does not fail the save, since the rename sets ec anew.
    std::error_code ec;
    const auto status = fs::status(m_strTarget, ec);
    if (!ec && fs::exists(status))
        fs::permissions(m_strTemporary, status.permissions(), ec);
    fs::rename(m_strTemporary, m_strTarget, ec);
    if (ec) {
        Discard();
        return 0;
    }
    // With the name forgotten, a later Discard has nothing to remove.
    m_strTemporary.clear();
    return 1;
}

void CArchive::Discard()
{
    m_file.reset();
    if (m_strTemporary.empty())
        return;
    std::error_code ec;
    fs::remove(m_strTemporary, ec);
    m_strTemporary.clear();
}
