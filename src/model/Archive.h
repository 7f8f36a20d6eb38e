// A file opened in one direction for the preset and mode files, moved as raw bytes.
//
// Loading reads the file's bytes in order and never past what the caller asks for, so
// bytes after a complete file are simply left unread.
//
// Storing never writes over the target directly: the bytes go to a new temporary file in
// the target's folder, which takes the target's place only when every byte was written
// and the file was closed cleanly. A failed save therefore leaves any file that was at
// the target exactly as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>

class CArchive {
public:
    enum Mode { load, store };

    CArchive() = default;
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    // Opens path for the direction; 1 when open. Storing creates the temporary file only.
    int Open(const std::string& path, Mode mode);

    int IsLoading() const { return m_file && m_mode == load; }
    int IsStoring() const { return m_file && m_mode == store; }

    // Loading: fills all of data with the next bytes; 0 when the file ends first or cannot
    // be read (data is then partly filled and the archive counts as failed).
    int Read(std::span<std::uint8_t> data);
    // Storing: appends data; 0 when this or an earlier write failed.
    int Write(std::span<const std::uint8_t> data);

    // Loading: releases the file. Storing: flushes and closes the temporary file and puts
    // it in place of the target; 0 when any step or an earlier write failed, in which case
    // the temporary file is removed and the target is untouched. Closing twice is harmless.
    int Close();

private:
    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };

    int OpenTemporary(const std::string& target);
    void Discard();

    std::unique_ptr<std::FILE, FileCloser> m_file;
    Mode m_mode = load;
    bool m_bFailed = false;
    std::string m_strTarget;
    std::string m_strTemporary;
};
