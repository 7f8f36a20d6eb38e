#include "model/PresetFileFormat.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/Archive.h"
#include "model/SharedDefine.h"

const std::string g_strFileTagAll = "KRM-910-PRO-1.0";
const std::string g_strFileTagPreset = "KRM-910-PRO-1.0";
const std::string g_strFileTagMode = "KRM-910-PRO-1.0";

namespace {

using Bytes = std::vector<std::uint8_t>;
// The image ranges a file holds, in file order. The piece lists take only the images'
// addresses, so they are made without g_csComm; the bytes are copied under it
// (LoadPieces, StorePieces).
using Pieces = std::vector<std::span<std::uint8_t>>;

Pieces LiveSetPieces() NO_THREAD_SAFETY_ANALYSIS
{
    return {g_CurImage};
}

Pieces AllPresetsPieces() NO_THREAD_SAFETY_ANALYSIS
{
    Pieces pieces{g_SysBlock};
    for (auto& preset : g_PresetImage)
        pieces.emplace_back(preset);
    pieces.emplace_back(g_CurImage);
    pieces.emplace_back(g_SeatTable);
    return pieces;
}

Pieces EffectPresetsPieces() NO_THREAD_SAFETY_ANALYSIS
{
    Pieces pieces;
    for (auto& preset : g_EffectPreset)
        pieces.emplace_back(preset);
    return pieces;
}

Pieces EffectTextPieces() NO_THREAD_SAFETY_ANALYSIS
{
    return {std::span(g_CurImage).subspan(IMG_SPARE_TEXT, EFFECT_TEXT_SIZE)};
}

Pieces SeatDelaysPieces(int position) NO_THREAD_SAFETY_ANALYSIS
{
    return {std::span(g_SeatTable).subspan(std::size_t(SeatDelayOffset(position, 0)), SEAT_DELAYS_SIZE)};
}

std::size_t SizeOf(const Pieces& pieces)
{
    std::size_t size = 0;
    for (const auto& piece : pieces)
        size += piece.size();
    return size;
}

void AppendPieces(Bytes& out, const Pieces& pieces)
{
    for (const auto& piece : pieces)
        out.insert(out.end(), piece.begin(), piece.end());
}

void CopyIntoPieces(std::span<const std::uint8_t> body, const Pieces& pieces)
{
    for (const auto& piece : pieces) {
        std::copy_n(body.begin(), piece.size(), piece.begin());
        body = body.subspan(piece.size());
    }
}

Bytes TagBytes(const std::string& tag)
{
    Bytes bytes(1 + tag.size());
    bytes[0] = std::uint8_t(tag.size());
    std::copy(tag.begin(), tag.end(), bytes.begin() + 1);
    return bytes;
}

// An empty tag means an untagged file.
int WriteFile(CArchive& ar, const std::string& tag, const Bytes& body)
{
    if (!tag.empty() && !ar.Write(TagBytes(tag)))
        return 0;
    return ar.Write(body);
}

// Reads and checks the tag (exactly, letter case included), then the whole body; 0 when
// the tag differs or the file ends before the body does.
int ReadFile(CArchive& ar, const std::string& tag, std::span<std::uint8_t> body)
{
    if (!tag.empty()) {
        const Bytes expected = TagBytes(tag);
        Bytes found(expected.size());
        if (!ar.Read(found) || found != expected)
            return 0;
    }
    return ar.Read(body);
}

void SetMusicOn(PresetImage& image)
{
    image[IMG_MUSIC_ON] = 1;
}

// The common load: body read whole, then copied under the lock and the records unpacked.
int LoadPieces(CArchive& ar, const std::string& tag, const Pieces& pieces, const RecordStep& after)
{
    Bytes body(SizeOf(pieces));
    if (!ReadFile(ar, tag, body))
        return 0;
    CommLock lock(g_csComm);
    CopyIntoPieces(body, pieces);
    if (after)
        after();
    return 1;
}

// The common save: prepare runs under the lock and returns the body to write.
int StorePieces(CArchive& ar, const std::string& tag, const std::function<Bytes()>& prepare)
{
    Bytes body;
    {
        CommLock lock(g_csComm);
        body = prepare();
    }
    return WriteFile(ar, tag, body);
}

int SerializeUntagged(CArchive& ar, const std::function<Pieces()>& pieces, const RecordStep& after)
{
    if (ar.IsStoring()) {
        return StorePieces(ar, {}, [&] {
            Bytes body;
            AppendPieces(body, pieces());
            return body;
        });
    }
    return ar.IsLoading() && LoadPieces(ar, {}, pieces(), after);
}

}  // namespace

int SerializePresetFile(CArchive& ar, const RecordStep& packRecords, const RecordStep& unpackRecords)
{
    if (ar.IsStoring()) {
        return StorePieces(ar, g_strFileTagPreset, [&]() REQUIRES(g_csComm) {
            if (packRecords)
                packRecords();
            SetMusicOn(g_CurImage);
            Bytes body;
            AppendPieces(body, LiveSetPieces());
            return body;
        });
    }
    return ar.IsLoading() && LoadPieces(ar, g_strFileTagPreset, LiveSetPieces(), unpackRecords);
}

int SerializeAllPresetsFile(CArchive& ar, const RecordStep& packRecords, const RecordStep& unpackRecords)
{
    if (ar.IsStoring()) {
        return StorePieces(ar, g_strFileTagAll, [&]() REQUIRES(g_csComm) {
            for (auto& preset : g_PresetImage)
                SetMusicOn(preset);
            if (packRecords)
                packRecords();
            SetMusicOn(g_CurImage);
            Bytes body;
            AppendPieces(body, AllPresetsPieces());
            return body;
        });
    }
    return ar.IsLoading() && LoadPieces(ar, g_strFileTagAll, AllPresetsPieces(), unpackRecords);
}

int SerializeModeFile(CArchive& ar)
{
    if (ar.IsStoring()) {
        return StorePieces(ar, g_strFileTagMode, []() REQUIRES(g_csComm) {
            // A position above 3 names no row of the table; the program takes it as 3
            // everywhere else, and a file must hold a position that loads again.
            const auto position = std::min<std::uint8_t>(g_SeatTable[SEAT_CURRENT_POSITION], SEAT_POSITION_COUNT - 1);
            Bytes body{position};
            AppendPieces(body, SeatDelaysPieces(position));
            return body;
        });
    }
    if (!ar.IsLoading())
        return 0;
    std::array<std::uint8_t, 1 + SEAT_DELAYS_SIZE> body{};
    if (!ReadFile(ar, g_strFileTagMode, body) || body[0] >= SEAT_POSITION_COUNT)
        return 0;
    CommLock lock(g_csComm);
    g_SeatTable[SEAT_CURRENT_POSITION] = body[0];
    CopyIntoPieces(std::span(body).subspan(1), SeatDelaysPieces(body[0]));
    return 1;
}

int SerializeEffectPresetsFile(CArchive& ar)
{
    return SerializeUntagged(ar, EffectPresetsPieces, {});
}

int SerializeEffectTextFile(CArchive& ar, const RecordStep& unpackEffect)
{
    return SerializeUntagged(ar, EffectTextPieces, unpackEffect);
}
