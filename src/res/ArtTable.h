#pragma once
// The one table of every picture id the program uses: what each is (a bitmap, a PNG with
// alpha, a placeholder for a control nobody sees, or an id that names no picture), its
// size, which state of its control it shows, its caption in both languages, and the
// painter that draws it. Ids that belong to one language say so; their caption in that
// language is the one drawn. Later controls add their ids here, in their section.

#include <vector>

class wxGraphicsContext;

enum class ArtKind {
    Bitmap,       // an opaque picture
    Ground,       // an opaque picture whose painter first fills all of it: it needs no alpha
    Png,          // PNG bytes with alpha
    Placeholder,  // a plain face of the right size for a control that is never shown
    Absent,       // the id names no picture: lookups give nothing
};

enum class ArtLanguage { Both, English, Chinese };

enum class ArtState { Normal, Hover, Pressed, Checked, CheckedHover, CheckedPressed, Disabled, Active };

struct ArtEntry;
// Draws the picture over a transparent image of the entry's size; caption is the entry's
// caption in the language being drawn.
using ArtPainter = void (*)(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);

struct ArtEntry {
    int id;
    ArtKind kind;
    int width;
    int height;
    ArtState state;
    ArtLanguage language;
    const char* captionEn;  // empty where the picture carries no text
    const char* captionCn;
    ArtPainter paint;  // null for Absent
};

const std::vector<ArtEntry>& ArtTable();
// The entry of an id, or null when the table has none.
const ArtEntry* FindArt(int id);
// The text the picture shows in the given language ("" when none).
const char* ArtCaption(const ArtEntry& entry, bool chinese);
const char* ArtStateName(ArtState state);
