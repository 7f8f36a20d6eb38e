/*
 * Paints a button whose picture, font and colour all follow from one look, worked out afresh at
 * each paint from the enabled, check, mouse and highlight states. The setters store picture ids,
 * colours and font pointers; the look's style then serves as the index into the font and colour
 * arrays. Where a change can alter the resting picture's size, the button is refitted before it is
 * redrawn. Hover can also be passed on to linked buttons, but only by a button that is not
 * checked.
 */
#include "controls/BitButton.h"

#include <wx/button.h>
#include <wx/dc.h>
#include <wx/image.h>
#include <wx/settings.h>

#include "controls/ButtonEvents.h"
#include "controls/logic/SourceSlot.h"
#include "res/Art.h"

namespace {

// Left wins if both style bits are set, and neither means centred. The result counts only for an
// enabled caption with the text offset on; the other captions do not use it.
int AlignmentOfStyle(long style)
{
    if (style & wxBU_LEFT)
        return 0;
    if (style & wxBU_RIGHT)
        return 2;
    return 1;
}

int HorizontalAlign(int alignment)
{
    switch (alignment) {
    case 0: return wxALIGN_LEFT;
    case 2: return wxALIGN_RIGHT;
    default: return wxALIGN_CENTRE_HORIZONTAL;
    }
}

}  // namespace

// Gives a null bitmap for an invalid source or a size that is not positive, so callers must test
// the result with IsOk.
wxBitmap StretchBitmapToSize(const wxBitmap& bitmap, int width, int height)
{
    if (!bitmap.IsOk() || width <= 0 || height <= 0)
        return wxNullBitmap;
    if (bitmap.GetWidth() == width && bitmap.GetHeight() == height)
        return bitmap;
    return wxBitmap(bitmap.ConvertToImage().Scale(width, height, wxIMAGE_QUALITY_NEAREST));
}

CBitButton::CBitButton(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                       long style)
    : CPictureButton(parent, id, pos, size, style)
{
    SetLabel(caption);
    m_nAlignment = AlignmentOfStyle(style);
    m_colours = {*wxBLACK, *wxBLACK, *wxWHITE, *wxWHITE, *wxWHITE, *wxWHITE, *wxBLACK};
    Bind(wxEVT_RIGHT_DOWN, &CBitButton::OnRightDown, this);
}

void CBitButton::SetBitmaps(int offNormal, int offHover, int offPressed, int onNormal, int onHover, int onPressed)
{
    m_skin.bitmaps = {offNormal, offHover, offPressed, onNormal, onHover, onPressed};
    // Done before the fit, because a checked button given only off pictures would otherwise be
    // measured by an on id of 0.
    FillOnStatesFromOff(m_skin.bitmaps);
    FitToCurrentPicture();
    Redraw();
}

void CBitButton::SetTextColors(const wxColour& offNormal, const wxColour& offHover, const wxColour& offPressed,
                               const wxColour& onNormal, const wxColour& onHover, const wxColour& onPressed)
{
    // The disabled colour has its own setter, so its present value is carried over into the new
    // set.
    m_colours = {offNormal, offHover, offPressed, onNormal, onHover, onPressed, m_colours[BIT_DISABLED]};
}

void CBitButton::SetFonts(const wxFont* offNormal, const wxFont* offHover, const wxFont* offPressed,
                          const wxFont* onNormal, const wxFont* onHover, const wxFont* onPressed)
{
    std::array<const wxFont*, 6> fonts = {offNormal, offHover, offPressed, onNormal, onHover, onPressed};
    FillOnStatesFromOff(fonts);
    // Copies six entries and leaves the disabled font alone. Only pointers are kept, so the fonts
    // must outlive their use by the button.
    std::copy(fonts.begin(), fonts.end(), m_fonts.begin());
}

// Clearing the check also takes back the hover look from the linked buttons. The refit is needed
// because the on and off pictures may differ in size.
void CBitButton::SetCheck(int check)
{
    m_nCheck = check;
    if (!check)
        ShareHoverWithLinked(false);
    FitToCurrentPicture();
    Redraw();
}

void CBitButton::SetDisabledBitmaps(int off, int on)
{
    m_skin.disabledOff = off;
    m_skin.disabledOn = on;
    Redraw();
}

void CBitButton::SetHighlightBitmaps(int off, int on)
{
    m_skin.offHighlight = off;
    m_skin.onHighlight = on;
}

// The button keeps its size here; a highlight picture of another size is stretched to it when
// drawn.
void CBitButton::SetHighlight(bool highlight)
{
    if (highlight == m_bHighlight)
        return;
    m_bHighlight = highlight;
    Redraw();
}

void CBitButton::SetTextOffset(bool on, int offset)
{
    m_bTextOffsetOn = on;
    m_nTextOffset = offset;
}

void CBitButton::Render(wxDC& dc)
{
    PaintParentUnder(dc);
    const wxSize size = GetClientSize();
    const BitButtonLook look = CurrentLook();
    if (look.bitmap != 0) {
        const wxBitmap picture = ArtBitmap(look.bitmap);
        // The last good picture is kept in a member, so an id whose art fails to load shows the
        // previous picture instead of a hole.
        if (picture.IsOk())
            m_lastPicture = StretchBitmapToSize(look.dimmed ? picture.ConvertToDisabled() : picture, size.x, size.y);
        if (m_lastPicture.IsOk())
            dc.DrawBitmap(m_lastPicture, 0, 0, true);
    } else {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
        dc.DrawRectangle(wxPoint(0, 0), size);
    }
    DrawCaption(dc, look);
}

// An enabled caption sits 5 px left of the centre (its rectangle grows 10 px to the left),
// a disabled one is centred; the captions of the screens are laid out for this.
void CBitButton::DrawCaption(wxDC& dc, const BitButtonLook& look)
{
    const wxString caption = GetLabel();
    wxRect area(GetClientSize());
    const wxFont* font = m_fonts[look.style];
    // A missing or invalid font falls back to the button's own.
    dc.SetFont(font && font->IsOk() ? *font : GetFont());
    dc.SetTextForeground(m_colours[look.style]);
    if (look.style == BIT_DISABLED) {
        // The left edge moves in while the right edge stays, so a right-aligned caption is not
        // shifted by the indent.
        area.x += m_nDisabledIndent;
        area.width -= m_nDisabledIndent;
        dc.DrawLabel(caption, area, HorizontalAlign(m_nDisabledFormat) | wxALIGN_CENTRE_VERTICAL);
        return;
    }
    if (caption.empty())
        return;
    if (m_bTextOffsetOn) {
        // Only the top edge moves, so a centred caption drops by half the offset: with 4 in a 30
        // px button, the middle goes from 15 to 17.
        area.y += m_nTextOffset;
        area.height -= m_nTextOffset;
        dc.DrawLabel(caption, area, HorizontalAlign(m_nAlignment) | wxALIGN_CENTRE_VERTICAL);
        return;
    }
    area.x -= 10;
    area.width += 10;
    dc.DrawLabel(caption, area, wxALIGN_CENTRE);
}

void CBitButton::OnHoverChanged()
{
    if (!m_nCheck)
        ShareHoverWithLinked(IsHover());
}

void CBitButton::OnRightDown(wxMouseEvent& event)
{
    // Slot 0 means that this is no preset button. Both dialogs are told if both exist, and a null
    // one is passed over.
    if (const int slot = SourceSlotOfButton(GetId()))
        for (wxWindow* dialog : {g_pSourceLoadDlg, g_pSourceSaveDlg})
            if (dialog)
                PostToWindow(*dialog, *this, EVT_SOURCE_SLOT_MENU, slot, 0);
    event.Skip();
}

void CBitButton::FitToCurrentPicture()
{
    // Measures the picture for the present check state without hover or press, so the button does
    // not change size as the pointer moves over it.
    const ButtonStates resting{true, m_nCheck != 0, false, false};
    FitToArt(LookOfBitButton(m_skin, resting, m_bHighlight).bitmap);
}
