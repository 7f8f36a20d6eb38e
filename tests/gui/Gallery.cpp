/*
 * Lays out captioned rows of controls on a painted panel and saves what the screen shows of them.
 * Row and Place share a cursor: Row opens a band below the last one and returns to the left, and
 * Place hands out positions along the newest band. The painter reads the stored bands whenever the
 * panel's ground is drawn. Write belongs after the last row, because the cursor's height decides
 * where the picture ends.
 */
#include "gui/Gallery.h"

#include <algorithm>

#include <wx/dc.h>

#include "gui/GuiSupport.h"
#include "res/ArtPalette.h"
#include "res/SharedObjects.h"

namespace {

constexpr int CAPTION_WIDTH = 170;  // controls start right of the captions
constexpr int ROW_GAP = 8;
constexpr int CONTROL_GAP = 12;

}  // namespace

CGallery::CGallery(const wxString& title, const wxSize& size)
    : m_pFrame(new wxFrame(nullptr, wxID_ANY, title, wxPoint(0, 0), size, wxBORDER_NONE))
{
    m_pPanel = new CSkinPanel(m_pFrame, wxID_ANY, wxPoint(0, 0), m_pFrame->GetClientSize());
    // The painter keeps this, so the panel must not outlive the gallery.
    m_pPanel->SetPainter([this](wxDC& dc, const wxSize& area) { PaintPicture(dc, area); });
}

CGallery::~CGallery()
{
    // Destroy only queues a frame for deletion, so events are pumped here while the object the
    // painter uses still exists.
    m_pFrame->Destroy();
    PumpUntilNoWindows();
}

void CGallery::Row(const wxString& caption, int height, const wxColour& ground)
{
    const int width = m_pPanel->GetClientSize().x;
    // A first row of height 24 gets a band from y 8, 32 high; the next band starts at 42, two
    // pixels below it.
    m_rows.push_back({caption, wxRect(0, m_nextY, width, height + ROW_GAP), ground.IsOk() ? ground : ART_PANEL});
    m_nextX = CAPTION_WIDTH;
    m_nextY += height + ROW_GAP + 2;
    m_pPanel->InvalidatePicture();
}

wxPoint CGallery::Place(int width)
{
    // Half the gap above the control centres it in its band when it is as high as the row. In a
    // first row, a control 60 wide sits at (170, 12) and the next at x 242.
    const wxPoint place(m_nextX, m_rows.empty() ? m_nextY : m_rows.back().band.y + ROW_GAP / 2);
    m_nextX += width + CONTROL_GAP;
    return place;
}

void CGallery::PaintPicture(wxDC& dc, const wxSize& size) const
{
    dc.SetBackground(wxBrush(ART_GROUND));
    dc.Clear();
    dc.SetFont(FontOfHeight(13));
    for (const RowInfo& row : m_rows) {
        dc.SetPen(wxPen(ART_PANEL_EDGE));
        dc.SetBrush(wxBrush(row.ground));
        // Starts 8 pixels left of the controls and ends 8 pixels before the panel's right edge.
        dc.DrawRectangle(wxRect(CAPTION_WIDTH - 8, row.band.y, size.x - CAPTION_WIDTH, row.band.height));
        dc.SetTextForeground(ART_TEXT_DIM);
        const int textHeight = dc.GetCharHeight();
        dc.DrawText(row.caption, 10, row.band.y + (row.band.height - textHeight) / 2);
    }
}

wxBitmap CGallery::Write(const wxString& name, const std::function<void()>& beforeGrab)
{
    // Grabbing before the window has painted once leaves a black picture, so wait for the
    // first paint, then give the children a moment to paint over it.
    bool painted = false;
    m_pPanel->Bind(wxEVT_PAINT, [&painted](wxPaintEvent& event) {
        painted = true;
        event.Skip();
    });
    m_pFrame->Show();
    m_pFrame->Raise();
    PumpUntil([&] { return painted; });
    PumpEvents(500);
    if (beforeGrab) {
        beforeGrab();
        // Gives a popup opened by the callback time to paint.
        PumpEvents(300);
    }
    // Only the rows in use, not the empty ground below them.
    const wxSize client = m_pPanel->GetClientSize();
    const wxRect onScreen(m_pPanel->GetScreenPosition(), wxSize(client.x, std::min(client.y, m_nextY + ROW_GAP)));
    const wxBitmap shot = GrabScreen(onScreen);
    if (!shot.IsOk() || !shot.SaveFile(SCREENSHOT_DIR "/" + name + ".png", wxBITMAP_TYPE_PNG))
        return wxNullBitmap;
    return shot;
}
