#include "controls/ProgressBarBase.h"

CProgressBarBase::CProgressBarBase(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : CSkinControl(parent, id, pos, size, style),
      m_shown(m_store.Read())
{
    m_pPoll = ControlClock().MakeTimer([this] { Sync(); });
    m_pPoll->Start(POLL_MS);
}

void CProgressBarBase::SetRange(int lower, int upper)
{
    m_store.SetRange(lower, upper);
    Sync();
}

void CProgressBarBase::StepIt()
{
    StorePos(m_store.GetPos() + m_nStep);
}

int CProgressBarBase::StorePos(int position)
{
    const int previous = m_store.SetPos(position);
    Sync();
    return previous;
}

void CProgressBarBase::Sync()
{
    const ProgressReading reading = m_store.Read();
    if (reading == m_shown)
        return;
    m_shown = reading;
    RedrawNow();
}
