/*
 * Carries readings from a store that other threads write to a bar painted on the user-interface
 * thread. Sync repaints on a changed reading and counts equal ones; at 25 in a row, about one
 * second at 40 ms, Rest stops the timer until a wake calls Resume.
 */
#include "controls/ProgressBarBase.h"

CProgressBarBase::CProgressBarBase(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : CSkinControl(parent, id, pos, size, style),
      m_shown(m_store.Read())
{
    m_pPoll = ControlClock().MakeTimer([this] { Sync(); });
    // Any thread's write: the bar looks again on the user-interface thread.
    m_store.SetWake([this] { CallAfter([this] { Resume(); }); });
    Rest();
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
    if (reading == m_shown) {
        if (++m_nQuietPolls >= QUIET_POLLS)
            Rest();
        return;
    }
    m_nQuietPolls = 0;
    m_shown = reading;
    RedrawNow();
}

void CProgressBarBase::Rest()
{
    m_pPoll->Stop();
    m_store.ArmWake();
    // A write that landed before the wake was armed may go unannounced, so the store is read once
    // more.
    if (m_store.Read() != m_shown)
        Resume();
}

void CProgressBarBase::Resume()
{
    m_nQuietPolls = 0;
    if (!m_pPoll->IsRunning())
        m_pPoll->Start(POLL_MS);
    Sync();
}
