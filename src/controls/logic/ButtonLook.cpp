/*
 * Turns a button's states into the picture, edge and caption to draw, through functions that keep
 * nothing between calls. The bitmap, XP and PNG choosers settle overriding states such as disabled
 * or greyed first, and only then ask MouseColumn for the place within a set of three. The skin
 * button chooser follows its own order and falls back to the plain face where a part is missing.
 */
#include "controls/logic/ButtonLook.h"

#include <algorithm>

namespace {

// The mouse state of a state set: 0 normal, 1 hover, 2 pressed.
int MouseColumn(const ButtonStates& states)
{
    if (!states.hover)
        return 0;
    return states.pressed ? 2 : 1;
}

}  // namespace

BitButtonLook LookOfBitButton(const BitButtonSkin& skin, const ButtonStates& states, bool highlight)
{
    if (!states.enabled) {
        const int disabled = states.checked ? skin.disabledOn : skin.disabledOff;
        if (disabled != 0)
            return {disabled, BIT_DISABLED};
        const int normal = skin.bitmaps[states.checked ? 3 : 0];
        return {normal, BIT_DISABLED, normal != 0};
    }
    const int column = MouseColumn(states);
    // Off styles are 0 to 2 and on styles 3 to 5, so checked with hover gives 3 + 1 = 4,
    // BIT_ON_HOVER. The same number indexes the bitmaps, so both orders must stay equal.
    const int style = (states.checked ? 3 : 0) + column;
    int bitmap = skin.bitmaps[std::size_t(style)];
    if (column == 0 && highlight)
        bitmap = states.checked ? skin.onHighlight : skin.offHighlight;
    return {bitmap, BitButtonStyle(style)};
}

int PictureOfXPButton(const XPButtonSkin& skin, const ButtonStates& states, bool greyed, bool overridden)
{
    if (greyed)
        return states.checked ? skin.greyedOn : skin.greyedOff;
    if (overridden)
        return states.checked ? skin.overrideOn : skin.overrideOff;
    // The on set comes first here, the reverse of BitButtonSkin.
    const std::size_t set = states.checked ? 0 : 3;
    const int column = MouseColumn(states);
    if (column == 2 && skin.bitmaps[set + 1] == 0)
        return 0;
    return skin.bitmaps[set + std::size_t(column)];
}

PngPicture PictureOfPngButton(const ButtonStates& states, bool chineseLoaded, bool chinese)
{
    if (!states.enabled)
        return states.checked ? PNG_DISABLED_ON : PNG_DISABLED_OFF;
    const int picture = (states.checked ? PNG_ON_NORMAL : PNG_NORMAL) + MouseColumn(states);
    // PNG_CN_NORMAL is 8, the distance from each enabled picture to its Chinese one: PNG_ON_HOT,
    // 4, becomes 12, PNG_CN_ON_HOT. Both groups must keep the same order.
    const int chineseShift = chineseLoaded && chinese ? PNG_CN_NORMAL : 0;
    return PngPicture(picture + chineseShift);
}

std::array<int, PNG_PICTURE_COUNT> PngPictureSources(const std::array<bool, PNG_PICTURE_COUNT>& hasImage)
{
    std::array<int, PNG_PICTURE_COUNT> sources{};
    // With images only at 0 and 3, the sources run 0, 0, 0, 3 and stay 3 to the end.
    int last = PNG_BACKGROUND_ONLY;
    for (int i = 0; i < PNG_PICTURE_COUNT; ++i) {
        if (hasImage[std::size_t(i)])
            last = i;
        sources[std::size_t(i)] = last;
    }
    return sources;
}

SkinButtonLook LookOfSkinButton(const SkinButtonParts& parts, const SkinButtonStates& states)
{
    SkinButtonLook look;
    const ButtonStates& button = states.button;
    if (!button.enabled) {
        look.picture = parts.disabled ? SKIN_DISABLED : SKIN_FACE;
        look.edge = parts.border ? SKIN_EDGE_RAISED : SKIN_EDGE_NONE;
        look.caption = SKIN_CAPTION_ENGRAVED;
        look.captionShifted = button.checked;
        return look;
    }
    // Pressed counts here even without hover, unlike in MouseColumn.
    if (button.pressed || button.checked) {
        look.picture = parts.pressed ? SKIN_PRESSED : SKIN_FACE;
        look.edge = parts.border ? SKIN_EDGE_SUNKEN : SKIN_EDGE_NONE;
        look.captionShifted = true;
    } else {
        if (!parts.normal)
            look.picture = SKIN_FACE;
        else if (button.hover && parts.hover)
            look.picture = SKIN_HOVER;
        else if (states.focused && parts.focus)
            look.picture = SKIN_FOCUS;
        else
            look.picture = SKIN_NORMAL;
        look.edge = parts.border ? SKIN_EDGE_RAISED : SKIN_EDGE_NONE;
    }
    look.focusRect = states.focused && parts.focusMargin > 0;
    look.caption = button.hover || states.held ? SKIN_CAPTION_HOVER : SKIN_CAPTION_NORMAL;
    return look;
}

SkinDrawMode LimitedSkinDrawMode(int mode)
{
    // For example, 7 becomes SKIN_TILE and -1 becomes SKIN_COPY.
    return SkinDrawMode(std::clamp(mode, int(SKIN_COPY), int(SKIN_TILE)));
}
