// The byte formats of the preset and mode files.
//
// A tagged file starts with its tag as a length byte (15) and the tag's 15 characters,
// then holds raw image bytes in image order, nothing converted:
//   single preset  2808 bytes: tag, the live set
//   all presets   58730 bytes: tag, system block, stored presets 1..20, live set,
//                              listening-position table
//   mode file        29 bytes: tag, a listening position p, the six delays of p
// Two untagged images exist beside them: the 20 effect presets, and the first 12 bytes of
// the live set's spare text (the effect text).
//
// A load checks everything before it changes anything: the tag, the length, and for a
// mode file the position. It reads the whole body into a buffer first and copies it into
// the images only when the file is complete and acceptable; bytes after a complete file
// are never read. A save packs and snapshots the images under the program's lock and
// writes the snapshot afterwards, so the file is never written while holding the lock.
#pragma once

#include <functional>
#include <string>

#include "model/DataDefine.h"

class CArchive;

extern const std::string g_strFileTagAll;     // all-presets files
extern const std::string g_strFileTagPreset;  // single-preset files
extern const std::string g_strFileTagMode;    // mode files

constexpr int FILE_TAG_SIZE = 16;  // the length byte and 15 characters
constexpr int PRESET_FILE_SIZE = FILE_TAG_SIZE + PRESET_IMAGE_SIZE;
constexpr int ALL_PRESETS_FILE_SIZE =
    FILE_TAG_SIZE + SYSTEM_BLOCK_SIZE + (PRESET_COUNT + 1) * PRESET_IMAGE_SIZE + SEAT_TABLE_SIZE;
constexpr int SEAT_DELAYS_SIZE = 2 * SEAT_CHANNEL_COUNT;  // one position's six 16-bit delays
constexpr int MODE_FILE_SIZE = FILE_TAG_SIZE + 1 + SEAT_DELAYS_SIZE;
constexpr int EFFECT_PRESETS_FILE_SIZE = EFFECT_PRESET_COUNT * EFFECT_PRESET_SIZE;
constexpr int EFFECT_TEXT_SIZE = 12;

// Offsets inside an all-presets file.
constexpr int ALL_FILE_SYSTEM = FILE_TAG_SIZE;
constexpr int ALL_FILE_PRESETS = ALL_FILE_SYSTEM + SYSTEM_BLOCK_SIZE;
constexpr int ALL_FILE_LIVE = ALL_FILE_PRESETS + PRESET_COUNT * PRESET_IMAGE_SIZE;
constexpr int ALL_FILE_SEATS = ALL_FILE_LIVE + PRESET_IMAGE_SIZE;

// The music input's on flag inside a preset image; every set a file stores has it at 1.
constexpr int IMG_MUSIC_ON = IMG_MUSIC + IN_ON;

static_assert(PRESET_FILE_SIZE == 2808);
static_assert(ALL_PRESETS_FILE_SIZE == 58730 && ALL_FILE_LIVE == 55888 && ALL_FILE_SEATS == 58680);
static_assert(MODE_FILE_SIZE == 29 && EFFECT_PRESETS_FILE_SIZE == 3360 && IMG_MUSIC_ON == 371);

// What a file routine asks of the records: pack them into the live set before a save,
// or unpack them from the images after a load.
using RecordStep = std::function<void()>;

// Each writes or reads one file kind by the archive's direction and returns 1 on success,
// 0 when the archive is not open, a write failed, or a file is refused (wrong tag, too
// short, a mode file's position above 3); a refused file changes nothing.
int SerializePresetFile(CArchive& ar, const RecordStep& packRecords, const RecordStep& unpackRecords);
int SerializeAllPresetsFile(CArchive& ar, const RecordStep& packRecords, const RecordStep& unpackRecords);
int SerializeModeFile(CArchive& ar);
int SerializeEffectPresetsFile(CArchive& ar);
int SerializeEffectTextFile(CArchive& ar, const RecordStep& unpackEffect);
