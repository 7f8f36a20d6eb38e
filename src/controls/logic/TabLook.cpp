/*
 * Computes the colours and rectangles for drawing tabs from the flags and colours in TabLookState,
 * and paints nothing itself. TabColour is the base: TabEdges and MainBorderColours shade its
 * result by the same factors, 1.5 and 0.75, so a change to it shifts the edges and the page border
 * as well. All shading goes through Scale, which works on each colour component separately.
 */
#include "controls/logic/TabLook.h"

#include <algorithm>

namespace {

int Component(COLORREF colour, int shift)
{
    return static_cast<int>((colour >> shift) & 0xFF);
}

COLORREF Scale(COLORREF colour, double factor)
{
    auto scaled = [&](int shift) {
        // The limit of 255 comes before the cast, since a larger product would not fit the byte.
        return static_cast<std::uint8_t>(std::min(255.0, Component(colour, shift) * factor));
    };
    return MakeColorRef(scaled(0), scaled(8), scaled(16));
}

CRect Fill(int left, int top, int right, int bottom)
{
    return {left, top, right, bottom};
}

}  // namespace

COLORREF DarkenColour(COLORREF colour, double factor)
{
    return Scale(colour, std::clamp(factor, 0.0, 1.0));
}

COLORREF LightenColour(COLORREF colour, double factor)
{
    return Scale(colour, std::max(factor, 1.0));
}

COLORREF TabColour(const TabLookState& look, bool selected)
{
    const bool colour = look.flags & TABLOOK_COLOUR;
    if (selected) {
        if (!(look.flags & TABLOOK_SELECTION))
            return look.face;
        return colour ? LightenColour(MakeColorRef(0, 0, 0), 1.9) : LightenColour(look.face, 1.4);
    }
    if ((look.flags & TABLOOK_BACKTABS) || !(look.flags & TABLOOK_FLAT)) {
        if (!colour)
            return DarkenColour(look.face, 0.9);
        return look.currentItem == TAB_PLAIN_INDEX ? MakeColorRef(227, 228, 238)
                                                   : DarkenColour(MakeColorRef(127, 168, 222), 0.9);
    }
    return look.Background();
}

COLORREF TabTextColour(bool selected)
{
    return selected ? DarkenColour(MakeColorRef(255, 0, 0), 0.9) : DarkenColour(MakeColorRef(255, 255, 255), 0.9);
}

BorderColours MainBorderColours(const TabLookState& look)
{
    const COLORREF tab = TabColour(look, false);
    // With no flags set and a face of 240, the unselected tab is 216, which gives 255 (limited
    // from 324) and 162.
    return {LightenColour(tab, 1.5), DarkenColour(tab, 0.75)};
}

std::vector<ColourRect> TabEdges(const TabLookState& look, int index, bool selected, CRect rect)
{
    const COLORREF tab = TabColour(look, selected);
    const COLORREF highlight = LightenColour(tab, 1.5);
    const COLORREF shadow = DarkenColour(tab, 0.75);
    const int l = rect.left;
    const int t = rect.top;
    const int r = rect.right;
    // The left strip lies outside the tab's own rectangle, in the six pixels before it.
    if (!selected && !(look.flags & TABLOOK_BACKTABS))
        return {{Fill(l - 6, t, l, rect.bottom), shadow}, {Fill(r - 1, t, r, rect.bottom), shadow}};

    // The side edges of a selected tab stop one row short of its bottom, while those of a back tab
    // run one row past it.
    const int b = selected ? rect.bottom - 1 : rect.bottom + 1;
    switch (index) {
    case TAB_PLAIN_INDEX: return {};
    case 0:
    case 4: return {{Fill(l, t, l + 4, b), shadow}, {Fill(l, t, r, t + 1), shadow}, {Fill(r - 3, t, r, b), shadow}};
    case 9: return {{Fill(l, t, l + 3, b), highlight}, {Fill(l, t, r, t + 1), highlight}};
    default:
        return {{Fill(l, t, l + 4, b), highlight}, {Fill(l, t, r, t + 1), highlight}, {Fill(r - 4, t, r, b), shadow}};
    }
}

COLORREF GradientRowColour(COLORREF from, COLORREF to, int y, int height)
{
    if (height <= 0)
        return from;
    auto mix = [&](int shift) {
        const int a = Component(from, shift);
        const int b = Component(to, shift);
        // Multiplying before dividing keeps the integer steps fine: from 240 to 168 over 20 rows,
        // row 5 is 222. The last row, 19, is 172, so the end colour itself is not reached.
        return static_cast<std::uint8_t>(a + y * (b - a) / height);
    };
    return MakeColorRef(mix(0), mix(8), mix(16));
}

COLORREF TabGradientEnd(const TabLookState& look, bool selected)
{
    if (selected)
        return look.face;
    const bool ownBack = (look.flags & TABLOOK_COLOUR) && look.back != TAB_BACK_SYSTEM;
    return DarkenColour(ownBack ? look.back : look.face, 0.7);
}

std::vector<CRect> TabStripRects(const CRect& client, const CRect& tabs)
{
    const int h = tabs.Height();
    const CRect grown{tabs.left - 2, tabs.top - 3, tabs.right + 2, tabs.bottom + 3};
    // The strips above, left and right of the tab row may overlap, which does no harm with a
    // single fill colour.
    return {
        Fill(client.left, client.top, client.right, tabs.top),
        Fill(client.left, client.top, client.left + 2, client.top + h + 2),
        Fill(client.left + grown.Width() - 2, client.top, client.right, client.top + h + 2),
    };
}
