#include "link/KTVCommand.h"

#include <algorithm>
#include <span>

#include "link/DeviceMessages.h"
#include "link/LinkGlobals.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"

namespace {

constexpr std::uint8_t START_SINGLE = 0xEE;
constexpr int START_RUN = 3;          // 0xA2 bytes before the byte that starts a frame
constexpr int LENGTH_TO_FRAME = 13;   // F holds payload length + 13 bytes
constexpr int NAME_REPLY_CHARS = 13;  // a name reply keeps 13 characters, then two spaces
constexpr int NAME_FIELD_CHARS = 15;
constexpr int DEVICE_ID_CHARS = 17;
constexpr int STATUS_BYTES = 3;  // master volume, master mute, input source
constexpr int LAST_OUTPUT = OUTPUT_COUNT - 1;
constexpr int PRESET_BANK_END_SLOT = USED_PRESET_COUNT;

}  // namespace

void CKTVCommand::PostToOwner(unsigned message, WPARAM_T wParam, LPARAM_T lParam)
{
    if (INotifier* owner = m_pOwner.load())
        owner->Post(message, wParam, lParam);
}

// ---- the queue ---------------------------------------------------------------------------

void CKTVCommand::AddCommand(std::unique_ptr<CSendData> item)
{
    m_Queue.Add(std::move(item));
}

CSendData* CKTVCommand::GetHead() const
{
    return m_Queue.GetHead();
}

int CKTVCommand::GetCount() const
{
    return m_Queue.GetCount();
}

void CKTVCommand::RemoveHead(int)
{
    CommLock lock(g_csComm);
    if (!m_Queue.GetHead())
        return;
    m_Queue.RemoveHead();
    ClearCommFlags();
    g_pSerialItem = nullptr;
}

void CKTVCommand::RemoveAll()
{
    CommLock lock(g_csComm);
    m_Queue.RemoveAll();
    g_pSerialItem = nullptr;
    ResetReceiver();
}

void CKTVCommand::RewindHead()
{
    m_Queue.RewindHead();
}

// ---- frame assembly ----------------------------------------------------------------------

void CKTVCommand::ClearReceiver()
{
    m_nCollected = 0;
    m_bSynchronised = 0;
}

void CKTVCommand::ResetReceiver()
{
    CommLock lock(g_csComm);
    ClearReceiver();
    m_Frame.fill(0);
}

int CKTVCommand::ReceiveHid(HidReport& report, int size)
{
    if (size <= 0)
        return 1;
    const int count = std::min(size, HID_REPORT_SIZE) - 1;
    std::array<std::uint8_t, HID_REPORT_DATA> staged{};
    std::copy_n(report.begin() + 1, count, staged.begin());
    std::fill_n(report.begin() + 1, count, 0);
    return AssembleFrame(staged.data(), count);
}

int CKTVCommand::ReceiveSocket(int n)
{
    const int count = std::clamp(n, 0, SOCKET_RX_SIZE);
    std::array<std::uint8_t, SOCKET_RX_SIZE> staged{};
    std::copy_n(g_SocketRxBuf.begin(), count, staged.begin());
    std::fill_n(g_SocketRxBuf.begin(), count, 0);
    return AssembleFrame(staged.data(), count);
}

int CKTVCommand::ReceiveByte(std::uint8_t byte)
{
    return AssembleFrame(&byte, 1);
}

int CKTVCommand::AssembleFrame(const std::uint8_t* bytes, int n)
{
    if (n <= 0)
        return 0;
    int i = 0;
    if (!m_bSynchronised) {
        // A frame starts at the byte after exactly three 0xA2 (whatever that byte is,
        // short of another 0xA2), or at a single 0xEE; the run may span chunks.
        for (; i < n; ++i) {
            if (bytes[i] == FRAME_START) {
                ++m_nStartCount;
                continue;
            }
            const bool start = bytes[i] == START_SINGLE || m_nStartCount == START_RUN;
            m_nStartCount = 0;
            if (start) {
                m_bSynchronised = 1;
                break;
            }
        }
        if (!m_bSynchronised)
            return 0;
    }
    const int room = RECEIVE_BUFFER_SIZE - m_nCollected;
    const int count = std::min(n - i, room);
    std::copy_n(bytes + i, count, m_Frame.begin() + m_nCollected);
    m_nCollected += count;
    if (m_nCollected < LENGTH_TO_FRAME)
        return 0;
    const int length = m_Frame[9] + 256 * m_Frame[10] + LENGTH_TO_FRAME;
    if (length > RECEIVE_BUFFER_SIZE) {
        // No such frame fits the buffer: waiting for it would swallow every later reply.
        ClearReceiver();
        return 0;
    }
    if (length > m_nCollected)
        return 0;
    g_CommFlags[1] = 1;
    return CheckFrame(length);
}

int CKTVCommand::CheckFrame(int length)
{
    std::uint8_t check = 0;
    for (int k = 1; k <= length - 3; ++k)
        check ^= m_Frame[k];
    if (m_Frame[length - 1] != FRAME_END || m_Frame[length - 2] != check) {
        ClearReceiver();
        g_CommFlags[5] = 1;
        return 0;
    }
    m_nReplyKind = m_Frame[1];
    m_nSlot = m_Frame[3];
    m_nDataType = m_Frame[4];
    m_nChannel = m_Frame[5];
    m_nIndex = m_Frame[6];
    m_nPayloadLength = m_Frame[9] + 256 * m_Frame[10];

    ShowReplyProgress();
    switch (m_nReplyKind) {
    case REPLY_ACK: RemoveHead(); break;
    case REPLY_RESEND:
        ResetReceiver();
        RewindHead();
        break;
    case REPLY_DATA: OnDataReply(); break;
    default: break;
    }
    ClearReceiver();
    return 1;
}

// ---- progress -----------------------------------------------------------------------------

void CKTVCommand::ShowReplyProgress()
{
    const CSendData* head = GetHead();
    if (!head)
        return;
    if (head->GetCloseOnReply()) {
        PostToOwner(WM_TRANSFER_DONE, 0, 0);
        return;
    }
    if (head->GetBatchPos() == 0)
        return;
    if (head->GetCommand() != 0) {
        if (m_pFirmwareProgress)
            m_pFirmwareProgress->OnFirmwareReply(*this, *head);
        return;
    }
    if (IProgressSink* progress = g_pDisplayProgress.load())
        progress->SetPos(head->GetBatchPos());
    if (head->IsWriteBatchEnd())
        PostToOwner(WM_TRANSFER_DONE, 0, 1);
    if (head->IsReadBatchEnd())
        PostToOwner(WM_TRANSFER_DONE, 0, 0);
}

// ---- data replies -------------------------------------------------------------------------

namespace {

void CopyPayload(std::span<std::uint8_t> target, const std::uint8_t* payload, int n)
{
    std::copy_n(payload, std::min<std::size_t>(n, target.size()), target.begin());
}

}  // namespace

bool CKTVCommand::IsLegalSlot(int lastSlot) const
{
    return m_nSlot >= 0 && m_nSlot <= lastSlot;
}

void CKTVCommand::OnDataReply()
{
    if (m_nPayloadLength == 0) {
        PostToOwner(WM_DEVICE_NO_DATA, 0, 0);
        g_bNoDataReply = 1;
        return;
    }
    bool stored = false;
    switch (m_nDataType) {
    case TYPE_MIC: stored = StoreMicReply(); break;
    case TYPE_MUSIC: stored = StoreMusicReply(); break;
    case TYPE_OUTPUT: stored = StoreOutputReply(); break;
    case TYPE_EFFECT: stored = StoreEffectReply(); break;
    case TYPE_SYSTEM: stored = StoreSystemReply(); break;
    default: break;
    }
    // A reply that names no place of the images is handled as an unknown data type:
    // nothing stored, and the head stays queued.
    if (stored)
        RemoveHead();
}

namespace {

// Block replies of types 1 to 3 go into a stored preset when they were read to be
// stored, else into the live set.
PresetImage* ReplyImage(int slot, int index) REQUIRES(g_csComm)
{
    if (index == READ_TO_STORE && slot != 0)
        return StoredPreset(slot);
    return &g_CurImage;
}

}  // namespace

bool CKTVCommand::StoreInputReply(int inputChannel)
{
    PresetImage* image = ReplyImage(m_nSlot, m_nIndex);
    if (m_nChannel != inputChannel || !IsLegalSlot(LAST_PRESET_SLOT) || !image)
        return false;
    CopyPayload(inputChannel == MIC_CHANNEL ? MicBlockOf(*image) : MusicBlockOf(*image), Payload(), m_nPayloadLength);
    return true;
}

bool CKTVCommand::StoreMicReply()
{
    return StoreInputReply(MIC_CHANNEL);
}

bool CKTVCommand::StoreMusicReply()
{
    return StoreInputReply(MUSIC_CHANNEL);
}

bool CKTVCommand::StoreOutputReply()
{
    PresetImage* image = ReplyImage(m_nSlot, m_nIndex);
    if (m_nChannel > LAST_OUTPUT || !IsLegalSlot(LAST_PRESET_SLOT) || !image)
        return false;
    CopyPayload(OutputBlockOf(*image, m_nChannel), Payload(), m_nPayloadLength);
    if (m_nChannel != LAST_OUTPUT)
        return true;
    if (m_nIndex != READ_TO_STORE)
        PostToOwner(WM_LIVE_SETTINGS_READ, WPARAM_T(m_nSlot), 0);
    else if (m_nSlot == 0)
        PostToOwner(WM_LIVE_SETTINGS_READ, 0, 0);
    else if (m_nSlot == PRESET_BANK_END_SLOT)
        PostToOwner(WM_PRESET_STORE_READ, PRESET_BANK_END_SLOT, 0);
    return true;
}

bool CKTVCommand::StoreEffectReply()
{
    if (!IsLegalSlot(LAST_EFFECT_PRESET_SLOT))
        return false;
    if (m_nIndex != READ_TO_STORE) {
        CopyPayload(EffectBlockOf(g_CurImage), Payload(), m_nPayloadLength);
        if (m_nSlot > LAST_PRESET_SLOT)
            PostToOwner(WM_EFFECT_PRESET_READ, WPARAM_T(m_nSlot), 0);
        return true;
    }
    if (m_nSlot > LAST_PRESET_SLOT) {
        CopyPayload(EffectBlockOf(*StoredEffectPreset(m_nSlot)), Payload(), m_nPayloadLength);
        if (m_nSlot == LAST_EFFECT_PRESET_SLOT)
            PostToOwner(WM_EFFECT_STORE_READ, LAST_EFFECT_PRESET_SLOT, 0);
        return true;
    }
    PresetImage* image = m_nSlot == 0 ? &g_CurImage : StoredPreset(m_nSlot);
    CopyPayload(EffectBlockOf(*image), Payload(), m_nPayloadLength);
    return true;
}

bool CKTVCommand::StoreSystemReply()
{
    switch (m_nChannel) {
    case SYS_STATUS: StoreStatusReply(); return true;
    case SYS_AUX:
        CopyPayload(g_SysAux, Payload(), m_nPayloadLength);
        PostToOwner(WM_SYS_AUX_READ, 0, 0);
        return true;
    case SYS_PRESET_NAME: return StoreNameReply();
    case SYS_DEVICE_ID: StoreDeviceIdReply(); return true;
    case SYS_MASTER: CopyPayload(std::span(g_SysBlock).subspan(0, 8), Payload(), m_nPayloadLength); return true;
    case SYS_CHANNEL_TYPES:
        CopyPayload(std::span(g_SysBlock).subspan(SB_CHANNEL_TYPES, CHANNEL_TYPE_PLACES), Payload(), m_nPayloadLength);
        return true;
    case SYS_EXTRA_LEVELS:
        CopyPayload(std::span(g_SysBlock).subspan(SB_EXTRA_LEVELS, 8), Payload(), m_nPayloadLength);
        return true;
    default: return true;
    }
}

// Nothing is stored: the view stores a new value when it handles the message, so a
// further difference shows on a later poll.
void CKTVCommand::StoreStatusReply()
{
    // The processor answered as things stood when the poll went out. An edit made since
    // (a master block marked for the poll, or anything queued behind the poll) is newer:
    // reporting the old state now would put it back in the form and undo the edit, and
    // the master block would then send the old volume. The next poll compares again.
    if (g_bMasterDirty.load() || m_Queue.GetCount() > 1)
        return;
    std::array<std::uint8_t, STATUS_BYTES> status{};
    CopyPayload(status, Payload(), m_nPayloadLength);
    const int volume = status[0], mute = status[1], source = status[2];
    if (source != g_InputSource.load())
        PostToOwner(WM_DEVICE_INPUT_SOURCE, WPARAM_T(source), 0);
    else if (volume != GetU16(g_SysBlock.data() + SB_MASTER_VOLUME))
        PostToOwner(WM_DEVICE_MASTER_VOLUME, WPARAM_T(volume), 0);
    else if (mute != g_SysBlock[SB_MASTER_MUTE])
        PostToOwner(WM_DEVICE_MASTER_MUTE, WPARAM_T(mute), 0);
}

bool CKTVCommand::StoreNameReply()
{
    PresetImage* image = m_nSlot == 0 ? &g_CurImage : StoredPreset(m_nSlot);
    if (!image)
        return false;
    std::uint8_t* name = image->data() + IMG_NAME;
    std::fill_n(name, NAME_REPLY_CHARS, 0);
    std::copy_n(Payload(), std::min(m_nPayloadLength, NAME_REPLY_CHARS), name);
    std::fill(name + NAME_REPLY_CHARS, name + NAME_FIELD_CHARS, ' ');
    PostToOwner(WM_PRESET_NAME_READ, 0, 0);
    return true;
}

void CKTVCommand::StoreDeviceIdReply()
{
    g_DeviceIdText.fill(0);
    std::copy_n(Payload(), std::min(m_nPayloadLength, DEVICE_ID_CHARS), g_DeviceIdText.begin());
    PostToOwner(WM_DEVICE_ID_READ, 0, LPARAM_T(m_nLinkGeneration.load()));
}
