/*
 * Wraps one serial device in blocking calls that return an error number and keep it in
 * m_nLastError. Open makes, opens and configures a new device, closing an earlier one first; Read
 * and Write refuse to run without one. Read gathers pieces until it has the wanted size or meets
 * its deadline.
 */
#include "link/Serial.h"

#include <algorithm>
#include <chrono>

namespace {

char ParityChar(int parity)
{
    switch (parity) {
    case CSerial::ODDPARITY: return 'O';
    case CSerial::EVENPARITY: return 'E';
    default: return 'N';
    }
}

}  // namespace

CSerial::CSerial(SerialDeviceFactory makeDevice) : m_MakeDevice(std::move(makeDevice)) {}

CSerial::~CSerial()
{
    Close();
}

long CSerial::Open(const std::string& portName, int baudRate, int byteSize, int parity, int stopBits, int handshake)
{
    if (IsOpen())
        Close();
    m_nLastError = 0;
    std::unique_ptr<ISerialDevice> device = m_MakeDevice ? m_MakeDevice() : nullptr;
    // The new device becomes m_pDevice only after its own Open succeeds, so a failed open leaves
    // this object closed.
    if (!device || !device->Open(portName)) {
        m_nLastError = device ? device->LastError() : ERROR_INVALID_HANDLE;
        return m_nLastError;
    }
    m_pDevice = std::move(device);
    // A stop-bit code other than TWOSTOPBITS gives one stop bit, and an unknown parity code gives
    // 'N'.
    SerialSettings settings{baudRate, ParityChar(parity), byteSize, stopBits == TWOSTOPBITS ? 2 : 1, handshake};
    const bool knownHandshake =
        handshake >= SerialSettings::HANDSHAKE_NONE && handshake <= SerialSettings::HANDSHAKE_SOFTWARE;
    if (!knownHandshake)
        settings.handshake = SerialSettings::HANDSHAKE_NONE;
    if (!m_pDevice->Configure(settings)) {
        m_nLastError = m_pDevice->LastError();
        return m_nLastError;
    }
    if (!knownHandshake)
        m_nLastError = E_INVALIDARG;
    m_pDevice->Purge();
    return m_nLastError;
}

long CSerial::Close()
{
    if (m_pDevice)
        m_pDevice->Close();
    m_pDevice.reset();
    return 0;
}

long CSerial::Write(const void* data, std::size_t size, std::size_t* written, long)
{
    m_nLastError = 0;
    if (written)
        *written = 0;
    if (!IsOpen()) {
        m_nLastError = ERROR_INVALID_HANDLE;
        return m_nLastError;
    }
    // A write that does not complete drops what is queued, and reports nothing written.
    if (m_pDevice->Write(static_cast<const std::uint8_t*>(data), size)) {
        if (written)
            *written = size;
    } else {
        m_pDevice->Purge();
    }
    return m_nLastError;
}

long CSerial::Read(void* data, std::size_t size, std::size_t* read, long timeoutMs)
{
    m_nLastError = 0;
    if (read)
        *read = 0;
    if (!IsOpen()) {
        m_nLastError = ERROR_INVALID_HANDLE;
        return m_nLastError;
    }
    // Drops an earlier cancel, so CancelRead affects only a read that has already passed this
    // point.
    m_bCancelRead = false;
    auto* bytes = static_cast<std::uint8_t*>(data);
    std::size_t count = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (count < size) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        // A cancel ends the read with the same codes as the time-out. A time-out of 0 returns
        // WAIT_TIMEOUT without asking the port, unless size is 0 too.
        if (left.count() <= 0 || m_bCancelRead) {
            m_nLastError = count == 0 ? WAIT_TIMEOUT : ERROR_IO_PENDING;
            break;
        }
        const std::size_t chunk = std::min<std::size_t>(size - count, READ_CHUNK);
        // Waiting at most 20 ms at a time lets a cancel take effect soon. A read of 300 bytes asks
        // for up to 256 first, then for what is left.
        const int n = m_pDevice->Read(bytes + count, chunk, std::min(left, std::chrono::milliseconds(20)));
        if (n < 0) {
            m_nLastError = m_pDevice->LastError();
            break;
        }
        count += std::size_t(n);
    }
    if (read)
        *read = count;
    // The bytes already read stay with the caller; the purge keeps the rest of a broken answer
    // that is already waiting out of the next read.
    if (m_nLastError != 0)
        m_pDevice->Purge();
    return m_nLastError;
}
