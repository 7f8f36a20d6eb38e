#pragma once
// The thin window between the main frame and the main view. It holds the one view and
// keeps it filling its whole area.

#include <wx/window.h>

class CCarvelaDoc;
class CCarvelaView;
class ILinkPlatform;

class CChildFrame : public wxWindow {
public:
    // Where the child frame starts, before the main frame lays it over its visible part.
    static constexpr int START_WIDTH = 1204;
    static constexpr int START_HEIGHT = 70;

    explicit CChildFrame(wxWindow* parent);

    // Creates the one view in this frame, over the document and the link platform.
    CCarvelaView* CreateView(CCarvelaDoc& document, ILinkPlatform& platform);
    CCarvelaView* GetView() const { return m_pView; }

private:
    CCarvelaView* m_pView = nullptr;  // a child window: wx owns it
};
