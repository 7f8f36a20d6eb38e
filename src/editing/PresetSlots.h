#pragma once
// What the preset dialogs do to the processor's stored presets 1..6, without a window:
// the slot captions, the names written into the stored and live name fields, and the
// store, recall and delete of a slot through the view's queueing operations. The
// dialogs call these and show the result. User-interface thread only; never called with
// g_csComm held (the names are read and written under it here).

#include <cstddef>
#include <string>

class IViewHost;

// The caption of slot 1..6 with no usable name: "音效k" or "Sourcek".
std::string DefaultSlotCaption(int slot, bool chinese);
// While the link is open, the stored preset's name (at most 15 bytes, trimmed) unless it is
// blank; otherwise, and with the link closed, the default caption.
std::string SlotCaption(int slot, bool deviceOpen, bool chinese);
// The stored preset's name as the program dialog's list shows it (empty when none).
std::string StoredPresetName(int slot);
// The longest start of text within maxBytes that ends on a character boundary.
std::string CutToBytes(const std::string& text, std::size_t maxBytes);

// The name (cut to 15 bytes) written into the stored preset's name field and the live
// set's; an empty name clears the stored one alone.
void StoreSlotName(int slot, const std::string& name);
void ClearSlotName(int slot);
// The stored preset's name copied into the live set's, as a recall brings it.
void CopySlotNameToLive(int slot);

// The messages of the preset screens, in the display language.
const char* BlankNameMessage();
const char* EmptyNameMessage();
const char* DuplicateNameMessage();
const char* DeletePresetQuestion();

class CPresetSlotEdits {
public:
    explicit CPresetSlotEdits(IViewHost& view) : m_view(view) {}

    // Stores the live settings into slot under name: a blank name is refused with its
    // message (false); otherwise the name goes into the stored and live fields, onto the
    // form, and the store is sent (with the link closed only its notice shows).
    // bPack: the records packed into the live image first (without muting), or the image
    // sent as it is between a muted and an unmuted master.
    bool StoreSlot(int slot, const std::string& name, int bPack);
    // The recall of slot into the live settings. bSkipMute: without muting the master.
    void RecallSlot(int slot, int bSkipMute);
    // After the user's OK to the question and only while online: the stored name cleared
    // and its empty write queued; the preset's settings stay. True when it was cleared.
    bool DeleteSlotName(int slot);

private:
    IViewHost& m_view;
};
