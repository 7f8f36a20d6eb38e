/*
 * A value of -1 means that nothing is held, which is also how a move leaves its source. Copying is
 * barred because two owners would close the same descriptor twice.
 */
#pragma once
// Owns one file descriptor and closes it when it goes.

class CUniqueFd {
public:
    CUniqueFd() = default;
    explicit CUniqueFd(int fd) : m_fd(fd) {}
    CUniqueFd(CUniqueFd&& other) noexcept : m_fd(other.Release()) {}
    CUniqueFd& operator=(CUniqueFd&& other) noexcept;
    CUniqueFd(const CUniqueFd&) = delete;
    CUniqueFd& operator=(const CUniqueFd&) = delete;
    ~CUniqueFd() { Reset(); }

    int Get() const { return m_fd; }
    bool IsValid() const { return m_fd >= 0; }
    // The caller becomes responsible for closing the result.
    int Release();
    // Closes the held descriptor, then takes over fd.
    void Reset(int fd = -1);

private:
    int m_fd = -1;
};
