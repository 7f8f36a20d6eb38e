#pragma once
// Which picture, font and text colour each skinned button shows for a combination of its
// states, as tables the windows read on every paint. Standard library only.

#include <array>
#include <cstddef>

// The mouse and check states every skinned button tracks.
struct ButtonStates {
    bool enabled = true;
    bool checked = false;  // the check mark, or the on state of a two-set button
    bool hover = false;    // the mouse is over the button
    bool pressed = false;  // the left button went down on it and has not come up
};

// Six entries, three mouse states (normal, hover, pressed) of the off set, then of the on set.
// An on entry left empty takes the off entry of the same mouse state.
template <typename T>
void FillOnStatesFromOff(std::array<T, 6>& entries)
{
    for (std::size_t i = 0; i < 3; ++i)
        if (entries[i + 3] == T{})
            entries[i + 3] = entries[i];
}

// ---- bitmap state button ------------------------------------------------------------------------
// Indexes of the fonts and text colours: the six states, then the disabled one.
enum BitButtonStyle {
    BIT_OFF_NORMAL,
    BIT_OFF_HOVER,
    BIT_OFF_PRESSED,
    BIT_ON_NORMAL,
    BIT_ON_HOVER,
    BIT_ON_PRESSED,
    BIT_DISABLED,
    BIT_STYLE_COUNT
};

struct BitButtonSkin {
    std::array<int, 6> bitmaps{};  // in BitButtonStyle order; 0 = none
    int offHighlight = 0;
    int onHighlight = 0;
    int disabledOff = 0;
    int disabledOn = 0;
};

struct BitButtonLook {
    int bitmap = 0;                         // 0: the button face, no picture
    BitButtonStyle style = BIT_OFF_NORMAL;  // the font and the text colour
    bool dimmed = false;                    // the picture is drawn faded (disabled, no picture of its own)
    friend bool operator==(const BitButtonLook&, const BitButtonLook&) = default;
};

// Pressed without hover (the mouse left while the button is held) shows the normal look.
// Disabled shows the disabled picture of the check state; where the button has none, its
// normal picture of that state, faded, so a locked form keeps its look instead of blank faces.
BitButtonLook LookOfBitButton(const BitButtonSkin& skin, const ButtonStates& states, bool highlight);

// ---- hover bitmap button ----------------------------------------------------------------------
struct XPButtonSkin {
    // on normal, on hover, on pressed, off normal, off hover, off pressed; 0 = none
    std::array<int, 6> bitmaps{};
    int greyedOn = 0;
    int greyedOff = 0;
    int overrideOn = 0;
    int overrideOff = 0;
};

// The picture id for the state (checked = on), or 0 when this paint draws nothing and the
// button keeps its previous picture. Held and hovering needs a hover picture as well as a
// pressed one.
int PictureOfXPButton(const XPButtonSkin& skin, const ButtonStates& states, bool greyed, bool overridden);

// ---- PNG state button ---------------------------------------------------------------------------
// The pictures in the order they are composed.
enum PngPicture {
    PNG_NORMAL,
    PNG_HOT,
    PNG_PRESSED,
    PNG_ON_NORMAL,
    PNG_ON_HOT,
    PNG_ON_PRESSED,
    PNG_DISABLED_OFF,
    PNG_DISABLED_ON,
    PNG_CN_NORMAL,
    PNG_CN_HOT,
    PNG_CN_PRESSED,
    PNG_CN_ON_NORMAL,
    PNG_CN_ON_HOT,
    PNG_CN_ON_PRESSED,
    PNG_PICTURE_COUNT
};
inline constexpr int PNG_BACKGROUND_ONLY = -1;

// The Chinese pictures stand in for the enabled ones while the language is Chinese.
PngPicture PictureOfPngButton(const ButtonStates& states, bool chineseLoaded, bool chinese);

// For each picture, the picture whose image it shows: its own when it has one, else that of
// the picture composed just before it, PNG_BACKGROUND_ONLY when none before it has one.
std::array<int, PNG_PICTURE_COUNT> PngPictureSources(const std::array<bool, PNG_PICTURE_COUNT>& hasImage);

// ---- skin button -------------------------------------------------------------------------------------
enum SkinPicture { SKIN_FACE, SKIN_NORMAL, SKIN_PRESSED, SKIN_HOVER, SKIN_DISABLED, SKIN_FOCUS };
enum SkinEdge { SKIN_EDGE_NONE, SKIN_EDGE_RAISED, SKIN_EDGE_SUNKEN };
enum SkinCaption { SKIN_CAPTION_NORMAL, SKIN_CAPTION_HOVER, SKIN_CAPTION_ENGRAVED };

struct SkinButtonStates {
    ButtonStates button;  // pressed: the draw request says selected
    bool held = false;    // the left button went down on it
    bool focused = false;
};

struct SkinButtonParts {
    bool normal = false;
    bool pressed = false;
    bool hover = false;
    bool disabled = false;
    bool focus = false;
    bool border = false;
    int focusMargin = 0;
};

struct SkinButtonLook {
    SkinPicture picture = SKIN_FACE;
    SkinEdge edge = SKIN_EDGE_NONE;
    SkinCaption caption = SKIN_CAPTION_NORMAL;
    bool captionShifted = false;  // one pixel right and down
    bool focusRect = false;
    friend bool operator==(const SkinButtonLook&, const SkinButtonLook&) = default;
};

SkinButtonLook LookOfSkinButton(const SkinButtonParts& parts, const SkinButtonStates& states);

// Drawing modes of the skin: 0 copy, 1 stretch, 2 tile; others are brought into that range.
enum SkinDrawMode { SKIN_COPY = 0, SKIN_STRETCH = 1, SKIN_TILE = 2 };
SkinDrawMode LimitedSkinDrawMode(int mode);
