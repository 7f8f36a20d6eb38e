#include "controls/XPButton.h"

#include <wx/dc.h>

#include "controls/BitButton.h"
#include "controls/ControlEvents.h"
#include "controls/HandCursor.h"
#include "res/Art.h"

CXPButton::CXPButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : CPictureButton(parent, id, pos, size, style),
      m_clock(ControlClock()),
      m_pRepeatTimer(m_clock.MakeTimer([this] { OnRepeatTick(); }))
{
}

void CXPButton::SetBitmaps(int onNormal, int onHover, int onPressed, int offNormal, int offHover, int offPressed)
{
    m_skin.bitmaps = {onNormal, onHover, onPressed, offNormal, offHover, offPressed};
    Repaint();
}

void CXPButton::SetState(unsigned state)
{
    // The same state shows the same picture: a refresh of a whole form sets every button,
    // and a repaint each would make it slow.
    if (int(state) == m_nState)
        return;
    m_nState = int(state);
    Repaint();
}

void CXPButton::EnableRepeat(bool repeat)
{
    m_bRepeat = repeat;
}

void CXPButton::SetGreyed(bool greyed)
{
    m_bGreyed = greyed;
    Repaint();
    Enable(!greyed);
}

void CXPButton::SetGreyedBitmaps(int on, int off)
{
    m_skin.greyedOn = on;
    m_skin.greyedOff = off;
}

void CXPButton::SetOverrideBitmaps(int on, int off)
{
    m_skin.overrideOn = on;
    m_skin.overrideOff = off;
    Repaint();
}

void CXPButton::SetOverride(bool overridden)
{
    if (overridden == m_bOverride)
        return;
    m_bOverride = overridden;
    Repaint();
}

void CXPButton::SetSound(bool on, const wxString& name)
{
    m_bSoundOn = on;
    m_strSound = name;
}

void CXPButton::SetUseHandCursor(bool use)
{
    if (use)
        UseHandCursor(*this);
    else
        SetCursor(wxNullCursor);
}

int CXPButton::CurrentPicture() const
{
    return PictureOfXPButton(m_skin, States(m_nState != 0), m_bGreyed, m_bOverride);
}

void CXPButton::Render(wxDC& dc)
{
    if (const int id = CurrentPicture()) {
        const wxBitmap picture = ArtBitmap(id);
        if (picture.IsOk())
            m_lastPicture = picture;
    }
    PaintParentUnder(dc);
    if (m_lastPicture.IsOk()) {
        const wxSize size = GetClientSize();
        dc.DrawBitmap(StretchBitmapToSize(m_lastPicture, size.x, size.y), 0, 0, true);
    }
}

// Every setter shows its change at once and the button takes the size of the picture it
// now shows; a label over the button is drawn again over the new picture.
void CXPButton::Repaint()
{
    if (const int id = CurrentPicture())
        FitToArt(id);
    RedrawNow();
    if (m_pPartnerLabel)
        m_pPartnerLabel->Refresh();
}

void CXPButton::OnHeld()
{
    if (!m_bRepeat)
        return;
    m_ticker.Press(m_clock.NowMs());
    m_pRepeatTimer->Start(RepeatTicker::XP_BUTTON_INTERVAL_MS);
}

void CXPButton::OnReleased(bool)
{
    if (!m_bRepeat)
        return;
    m_pRepeatTimer->Stop();
    m_ticker.Release();
}

void CXPButton::OnRepeatTick()
{
    const int fresh = m_ticker.Advance(m_clock.NowMs());
    for (int count = m_ticker.Count() - fresh + 1; count <= m_ticker.Count(); ++count)
        PostToParent(*this, EVT_XPBUTTON_REPEAT, GetId(), count);
}
