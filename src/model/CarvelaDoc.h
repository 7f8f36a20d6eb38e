// The application's one document: it owns the whole parameter model and carries the
// preset and mode file routines, which move the device images and the records through an
// archive in either direction.
#pragma once

#include <string>

#include "model/KTV_Data.h"

class CArchive;

class CCarvelaDoc {
public:
    CCarvelaDoc() = default;
    CCarvelaDoc(const CCarvelaDoc&) = delete;
    CCarvelaDoc& operator=(const CCarvelaDoc&) = delete;

    // A new, untitled document: the title becomes empty. Returns 1.
    int OnNewDocument();
    const std::string& GetTitle() const { return m_strTitle; }

    // The document's own serialisation reads and writes nothing.
    void Serialize(CArchive& ar);

    // Each acts by the archive's direction and returns 1 on success, 0 when a write failed
    // or the file is refused (wrong tag, shorter than its kind, a mode file whose position
    // is above 3); a refused file changes neither images nor records.
    // Single preset: the live set, packed from the records before a save; a load unpacks
    // the records from it, the effect record excepted.
    int SerializePreset(CArchive& ar);
    // All presets: system block, stored presets 1..20, live set, listening positions; the
    // records as for a single preset.
    int SerializeAllPresets(CArchive& ar);
    // Mode file: the current listening position and its six delays.
    int SerializeMode(CArchive& ar);
    // Untagged: the 20 effect presets.
    int SerializeEffectPresets(CArchive& ar);
    // Untagged: the live set's 12 effect text bytes; a load then refreshes the effect record.
    int SerializeEffect(CArchive& ar);

    CKTV_Data m_KtvData;

private:
    void PackRecords();
    void UnpackRecords() REQUIRES(g_csComm);  // the file loads hold g_csComm

    std::string m_strTitle;
};
