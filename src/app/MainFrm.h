#pragma once
// The program's main window: no caption, border, menu, tool or status bar. All the user
// sees is the main view's form, which draws its own title area.

#include <wx/frame.h>

class CCarvelaDoc;
class CChildFrame;
class ILinkPlatform;
class wxDisplayChangedEvent;

class CMainFrame : public wxFrame {
public:
    static constexpr int FRAME_WIDTH = 1284;
    static constexpr int FRAME_HEIGHT = 690;
    // The window's shape leaves this much off every side, so that exactly the form's
    // 1280 x 686 background shows.
    static constexpr int REGION_INSET = 2;

    CMainFrame();

    // Creates the child frame with the one view in it.
    CChildFrame* CreateChildFrame(CCarvelaDoc& document, ILinkPlatform& platform);
    // Lays the child frame over the whole visible part of the window.
    void MaximizeChildFrame();
    CChildFrame* GetChildFrame() const { return m_pChildFrame; }

private:
    void OnSize(wxSizeEvent& event);
    void OnDisplayChange(wxDisplayChangedEvent& event);
    void OnClose(wxCloseEvent& event);
    void CutWindowRegion();

    CChildFrame* m_pChildFrame = nullptr;  // a child window: wx owns it
};
