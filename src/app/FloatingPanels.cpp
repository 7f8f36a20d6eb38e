/*
 * Opens the mixer panel beside a button of the main view and runs two modal dialogs on its data.
 * Both mixer entries work out a screen point and meet in OpenMixer, which keeps the panel in a
 * weak reference; closing and reloading do nothing while that reference is empty.
 */
#include "app/FloatingPanels.h"

#include "app/CarvelaView.h"
#include "dialogs/CurSYSDlg.h"
#include "dialogs/DelayDlg.h"
#include "dialogs/LimiterDlg.h"
#include "link/LinkGlobals.h"
#include "model/CommMutex.h"
#include "model/SharedDefine.h"
#include "res/FormIds.h"

namespace {

wxPoint BottomLeftOnScreen(const CCarvelaView& view, int id)
{
    const wxWindow* button = view.Controls().Find(id);
    // Without the button the view's own corner serves, and the caller's offset is still added.
    if (!button)
        return view.GetScreenPosition();
    const wxRect rect = button->GetScreenRect();
    // A button at (100, 50), 30 high, gives (100, 80); OnMixerButton then opens at (350, 180).
    return {rect.x, rect.y + rect.height};
}

}  // namespace

void CFloatingPanels::OnMixerButton()
{
    OpenMixer(BottomLeftOnScreen(m_View, ID_SELECT_FIRST) + wxPoint(MIXER_OFFSET_X, MIXER_OFFSET_Y));
}

void CFloatingPanels::ShowMixerPanel()
{
    OpenMixer(BottomLeftOnScreen(m_View, ID_MIXER2) + wxPoint(0, MIXER2_OFFSET_Y));
}

void CFloatingPanels::OpenMixer(const wxPoint& topLeft)
{
    if (m_pMixerDlg)
        return;
    auto* panel = new CLimiterDlg(&m_View);
    panel->SetView(&m_View);
    panel->SetCurChannel(g_nCurChannel);
    panel->m_pKtvData = m_View.m_pKtvData;
    if (!panel->Create(&m_View)) {
        // The reference is still empty here, so the next press tries again.
        delete panel;
        return;
    }
    panel->SetSize(topLeft.x, topLeft.y, panel->GetWidth(), panel->GetHeight());
    panel->Show();
    m_pMixerDlg = panel;
}

void CFloatingPanels::OnMixerClosed()
{
    if (CLimiterDlg* panel = m_pMixerDlg.get()) {
        // Emptied first because Destroy may put off deleting a top-level window; a new panel can
        // open meanwhile.
        m_pMixerDlg = nullptr;
        panel->Destroy();
    }
}

void CFloatingPanels::ReloadMixerPanel()
{
    if (CLimiterDlg* panel = m_pMixerDlg.get())
        panel->UpdateMixerControls();
}

void CFloatingPanels::OnSystemButton()
{
    AssertNoCommLockHeld();
    CCurSYSDlg dialog(nullptr);
    dialog.m_pKtvData = m_View.m_pKtvData;
    dialog.DoModal();
}

void CFloatingPanels::OnDelayManagerButton()
{
    AssertNoCommLockHeld();
    CDelayDlg dialog(nullptr);
    dialog.m_pView = &m_View;
    dialog.DoModal();
}
