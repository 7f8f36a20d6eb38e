/*
 * Keeps a preset's name in step between its stored image, the live image and the form, and turns
 * store, recall and delete into calls on the view. The free functions take g_csComm themselves and
 * release it before they return, so CPresetSlotEdits calls the view without holding it. A store or
 * delete changes the name fields first and queues its command afterwards. Slots outside the preset
 * range are turned away before an image is touched.
 */
#include "editing/PresetSlots.h"

#include <algorithm>

#include "controls/Messages.h"
#include "editing/ViewHost.h"
#include "link/LinkGlobals.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"

namespace {

bool IsPresetSlot(int slot)
{
    return slot >= 1 && slot <= USED_PRESET_COUNT;
}

// Slots count from 1 and the images from 0, so slot 1 is g_PresetImage[0]. The slot must already
// be checked, because 0 would wrap to a huge index, and the pointer may be used only while the
// lock is held.
std::uint8_t* StoredNameField(int slot) REQUIRES(g_csComm)
{
    return g_PresetImage[std::size_t(slot - 1)].data() + IMG_NAME;
}

}  // namespace

std::string DefaultSlotCaption(int slot, bool chinese)
{
    return (chinese ? std::string("音效") : std::string("Source")) + std::to_string(slot);
}

std::string StoredPresetName(int slot)
{
    if (!IsPresetSlot(slot))
        return {};
    CommLock lock(g_csComm);
    return FieldToCString(StoredNameField(slot), NAME_FIELD_SIZE);
}

std::string SlotCaption(int slot, bool deviceOpen, bool chinese)
{
    // With the link closed the stored name isn't read at all, so slot 3 shows as "Source3"
    // whatever its image holds.
    const std::string name = deviceOpen ? StoredPresetName(slot) : std::string();
    return name.empty() ? DefaultSlotCaption(slot, chinese) : name;
}

std::string CutToBytes(const std::string& text, std::size_t maxBytes)
{
    return text.substr(0, FittingLength(text, maxBytes));
}

void StoreSlotName(int slot, const std::string& name)
{
    if (!IsPresetSlot(slot))
        return;
    CommLock lock(g_csComm);
    std::uint8_t* field = StoredNameField(slot);
    CStringToField(field, NAME_FIELD_SIZE, name);
    // Copied from the field just written and not from the text, so both fields hold the same bytes
    // after the cut to the field's size.
    std::copy_n(field, NAME_FIELD_SIZE, g_CurImage.data() + IMG_NAME);
}

void ClearSlotName(int slot)
{
    if (!IsPresetSlot(slot))
        return;
    CommLock lock(g_csComm);
    CStringToField(StoredNameField(slot), NAME_FIELD_SIZE, "");
}

void CopySlotNameToLive(int slot)
{
    if (!IsPresetSlot(slot))
        return;
    CommLock lock(g_csComm);
    std::copy_n(StoredNameField(slot), NAME_FIELD_SIZE, g_CurImage.data() + IMG_NAME);
}

const char* BlankNameMessage()
{
    return LangText("组名不能全为空格!", "The name can not be all spaces!");
}

const char* EmptyNameMessage()
{
    return LangText("组名不能为空!", "The name can not be empty!");
}

const char* DuplicateNameMessage()
{
    return LangText("已有相同的组名称!", "Have been the same name!");
}

const char* DeletePresetQuestion()
{
    return LangText("是否删除本组音效数据?", "Are you delete this Source Data?");
}

bool CPresetSlotEdits::StoreSlot(int slot, const std::string& name, int bPack)
{
    if (!IsPresetSlot(slot))
        return false;
    // Tested before any write, so a refused name leaves both fields and the processor as they
    // were.
    if (IsBlankText(name)) {
        TheMessages().Notify(BlankNameMessage());
        return false;
    }
    // The name must be in the live image before the form shows it and the store is sent, as
    // neither call below is given the text.
    StoreSlotName(slot, name);
    m_view.ShowPresetName();
    m_view.SendPreset(slot, bPack);
    return true;
}

void CPresetSlotEdits::RecallSlot(int slot, int bSkipMute)
{
    if (IsPresetSlot(slot))
        m_view.ReadChannelBlocks(slot, bSkipMute);
}

bool CPresetSlotEdits::DeleteSlotName(int slot)
{
    if (!IsPresetSlot(slot) || !TheMessages().Confirm(DeletePresetQuestion()))
        return false;
    // Checked after the question, because the link can drop while the question is open.
    if (g_bOnline != 1)
        return false;
    // Cleared before the command is queued, because the command carries only the slot number and
    // not the name.
    ClearSlotName(slot);
    m_view.SendCommand(SYS_PRESET_NAME, slot);
    return true;
}
