#include "controls/DropWnd.h"

#include "controls/DropListBox.h"
#include "controls/logic/ComBoxModel.h"

CDropWnd::CDropWnd(wxWindow* button, IDropListOwner& owner)
    : wxPopupTransientWindow(button, wxBORDER_NONE),
      m_owner(owner)
{
    m_pList = new CDropListBox(this, owner.DropModel().List());
    Bind(wxEVT_SIZE, [this](wxSizeEvent&) { m_pList->SetSize(GetClientSize()); });
}

void CDropWnd::ShowAt(const wxRect& rect)
{
    SetSize(rect);
    m_pList->SetSize(GetClientSize());
    m_bShown = true;
    Popup(m_pList);
}

void CDropWnd::Close()
{
    m_bShown = false;
    // Dismiss calls OnDismiss only when the user closed the popup, not from here.
    if (wxPopupTransientWindow::IsShown())
        Dismiss();
}

void CDropWnd::CloseWithoutChoice()
{
    Close();
    m_owner.OnDropListClosed();
}

void CDropWnd::OnDismiss()
{
    // A click outside the popup, or the program lost the focus.
    if (!m_bShown)
        return;
    m_bShown = false;
    m_owner.OnDropListClosed();
}

void CDropWnd::OnListSelChange()
{
    CComBoxModel& model = m_owner.DropModel();
    const std::optional<int> chosen = model.OnListSelChange(m_pList->PointerInside());
    if (model.IsOpen())
        return;  // a separator row: the popup stays open
    Close();
    if (chosen)
        m_owner.OnDropListChoice(*chosen);
    else
        m_owner.OnDropListClosed();
}
