#pragma once
// The one main view: the window the whole parameter screen lives on, and the window the
// device link reports to. For now it is the form's empty background; the form's
// controls, the document binding and the link come with their own work.

#include <memory>

#include <wx/panel.h>

#include "app/LinkControl.h"

class CCarvelaDoc;
class CKTV_Data;

class CCarvelaView : public wxPanel {
public:
    explicit CCarvelaView(wxWindow* parent);
    ~CCarvelaView() override;

    // The document the view shows; set before the initial update, and it outlives the view.
    void SetDocument(CCarvelaDoc* document) { m_pDocument = document; }
    CCarvelaDoc* GetDocument() const { return m_pDocument; }

    // Runs once, right after the view's window exists: binds the view to the document's
    // parameter model.
    void OnInitialUpdate();

    int StopCommThread(int bClose);
    int ReleaseDeviceClaim();
    void SetLinkControl(std::unique_ptr<ILinkControl> link);

    // The form's close button: stops the link and gives up the device claim itself, so
    // that the view's destruction has nothing left to do, then closes the main window.
    void OnCloseButton();

    int m_bClosing = 0;  // the close button has already stopped the link and released the claim
    CKTV_Data* m_pKtvData = nullptr;  // the document's parameter model

private:
    CCarvelaDoc* m_pDocument = nullptr;
    std::unique_ptr<ILinkControl> m_pLinkControl;
};

// The one main view while it exists, else null.
extern CCarvelaView* g_pMainView;
