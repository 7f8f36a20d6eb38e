// Feeds arbitrary files to the preset, all-presets, mode and effect loaders. A loader must
// never crash, and a file it refuses must leave every device image exactly as it was.
//
// The first input byte chooses the loader, whether the file starts with the right tag (so
// that most inputs get past the tag check) and whether it is padded with zeros to the
// loader's full length (so that complete files are common); the rest is the file's bytes.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "model/Archive.h"
#include "model/CarvelaDoc.h"
#include "model/DataDefine.h"
#include "model/PresetFiles.h"
#include "support/PresetFileTestSupport.h"

namespace {

using presetfiletest::ImageSnapshot;

CCarvelaDoc& Doc()
{
    static CCarvelaDoc* doc = [] {
        InitData();
        return new CCarvelaDoc;
    }();
    return *doc;
}

const std::string& FilePath()
{
    // In the current folder (scripts/fuzz.sh runs in its output folder and clears old ones).
    static const std::string path = "input-" + std::to_string(getpid()) + ".bin";
    return path;
}

bool WriteInput(const std::uint8_t* data, std::size_t size, bool tagged, std::size_t padTo)
{
    std::FILE* f = std::fopen(FilePath().c_str(), "wb");
    if (!f)
        return false;
    static const presetfiletest::Bytes kTag = presetfiletest::TagBytes();
    bool ok = !tagged || std::fwrite(kTag.data(), 1, kTag.size(), f) == kTag.size();
    ok = ok && std::fwrite(data, 1, size, f) == size;
    const std::size_t written = size + (tagged ? kTag.size() : 0);
    for (std::size_t i = written; ok && i < padTo; ++i)
        ok = std::fputc(0, f) == 0;
    return std::fclose(f) == 0 && ok;
}

int RunUntagged(int which)
{
    CArchive ar;
    if (!ar.Open(FilePath(), CArchive::load))
        return 0;
    return which == 0 ? Doc().SerializeEffectPresets(ar) : Doc().SerializeEffect(ar);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Doc();  // the start-up reset runs once, before the first snapshot
    if (size == 0)
        return 0;
    struct Loader {
        std::size_t needed;  // the smallest file the loader may accept
        int (*load)();
    };
    static const Loader kLoaders[] = {
        {2808, [] { return LoadPresetFromFile(Doc(), FilePath()); }},
        {58730, [] { return LoadAllPresetsFromFile(Doc(), FilePath()); }},
        {29, [] { return LoadModeFromFile(Doc(), FilePath()); }},
        {3360, [] { return RunUntagged(0); }},
        {12, [] { return RunUntagged(1); }},
    };
    const int loader = (data[0] & 0x3F) % 5;
    const bool tagged = (data[0] & 0x80) != 0;
    const std::size_t padTo = (data[0] & 0x40) ? kLoaders[loader].needed : 0;
    if (!WriteInput(data + 1, size - 1, tagged, padTo))
        return 0;
    const std::size_t fileSize = std::max(size - 1 + (tagged ? 16 : 0), padTo);

    const ImageSnapshot before;
    const int ok = kLoaders[loader].load();
    if (!ok && !(ImageSnapshot{} == before))
        std::abort();  // a refused file changed the images
    if (ok && fileSize < kLoaders[loader].needed)
        std::abort();  // a file shorter than its kind was accepted
    if (ok && (loader == 1 || loader == 2) && g_SeatTable[SEAT_CURRENT_POSITION] > 3)
        std::abort();  // a listening position that names no row
    return 0;
}
