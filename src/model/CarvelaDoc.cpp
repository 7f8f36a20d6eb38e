#include "model/CarvelaDoc.h"

#include <utility>

#include "model/Archive.h"
#include "model/DataDefine.h"
#include "model/PresetFileFormat.h"

int CCarvelaDoc::OnNewDocument()
{
    m_strTitle.clear();
    return 1;
}

void CCarvelaDoc::Serialize(CArchive&) {}

void CCarvelaDoc::PackRecords()
{
    m_KtvData.SaveToImage();
}

// Files load with mode -1: the effect record keeps its values, and its bytes in the live
// set are replaced by the record's the next time the records are packed.
void CCarvelaDoc::UnpackRecords()
{
    m_KtvData.LoadFromImage(g_CurImage, -1);
}

int CCarvelaDoc::SerializePreset(CArchive& ar)
{
    return SerializePresetFile(
        ar, [this] { PackRecords(); }, [this]() REQUIRES(g_csComm) { UnpackRecords(); });
}

int CCarvelaDoc::SerializeAllPresets(CArchive& ar)
{
    return SerializeAllPresetsFile(
        ar, [this] { PackRecords(); }, [this]() REQUIRES(g_csComm) { UnpackRecords(); });
}

int CCarvelaDoc::SerializeMode(CArchive& ar)
{
    return SerializeModeFile(ar);
}

int CCarvelaDoc::SerializeEffectPresets(CArchive& ar)
{
    return SerializeEffectPresetsFile(ar);
}

int CCarvelaDoc::SerializeEffect(CArchive& ar)
{
    return SerializeEffectTextFile(ar, [this]() REQUIRES(g_csComm) {
        m_KtvData.GetEffect()->LoadFromImage(EffectBlockOf(std::as_const(g_CurImage)));
    });
}
