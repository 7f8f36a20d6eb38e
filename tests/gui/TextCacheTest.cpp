// A control's cached text draws the same pixels as the toolkit's own DrawText and DrawLabel,
// in every alignment, for the colours the controls use, and follows a change of text, font
// or colour: drawn straight the first time and from its picture after that.

#include <gtest/gtest.h>

#include <functional>

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "controls/TextCache.h"
#include "gui/GuiSupport.h"
#include "res/SharedObjects.h"

namespace {

constexpr int W = 120, H = 30;

wxImage DrawnOverGround(const std::function<void(wxDC&)>& draw)
{
    wxBitmap bitmap(W, H, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(wxColour(30, 36, 52)));
        dc.Clear();
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        draw(dc);
    }
    return bitmap.ConvertToImage();
}

void ExpectSamePixels(const wxImage& expected, const wxImage& actual)
{
    int differing = 0;
    wxPoint first;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (PixelOf(expected, x, y) != PixelOf(actual, x, y) && differing++ == 0)
                first = wxPoint(x, y);
    EXPECT_EQ(differing, 0) << "pixels that differ from the toolkit's drawing, the first at " << first.x << ", "
                            << first.y;
}

// The cache's first drawing of a text and the one after it, from its picture, each against
// the toolkit's.
void ExpectFirstAndLaterDrawsSame(const wxImage& expected, const std::function<void(wxDC&)>& drawCached)
{
    for (const char* draw : {"first draw", "later draw"}) {
        SCOPED_TRACE(draw);
        ExpectSamePixels(expected, DrawnOverGround(drawCached));
    }
}

struct LabelCase {
    const char* name;
    int alignment;
    wxColour colour;
};

const LabelCase LABEL_CASES[] = {
    {"left and centred in the height, white", wxALIGN_LEFT | wxALIGN_CENTRE_VERTICAL, *wxWHITE},
    {"centred, black", wxALIGN_CENTRE, *wxBLACK},
    {"right and at the bottom, white", wxALIGN_RIGHT | wxALIGN_BOTTOM, *wxWHITE},
    {"top left, black", wxALIGN_LEFT | wxALIGN_TOP, *wxBLACK},
};

TEST(TextCache, DrawsTheToolkitsPixelsInEveryAlignment)
{
    const wxFont font = FontOfHeight(14);
    // A rectangle of odd width and height, and one narrower than the text.
    for (const wxRect& rect : {wxRect(5, 3, 101, 23), wxRect(10, 2, 21, 25)})
        for (const LabelCase& c : LABEL_CASES) {
            SCOPED_TRACE(c.name);
            const auto prepare = [&](wxDC& dc) {
                dc.SetFont(font);
                dc.SetTextForeground(c.colour);
            };
            CTextCache cache;
            ExpectFirstAndLaterDrawsSame(DrawnOverGround([&](wxDC& dc) {
                                             prepare(dc);
                                             dc.DrawLabel("24dB/Oct", rect, c.alignment);
                                         }),
                                         [&](wxDC& dc) {
                                             prepare(dc);
                                             cache.DrawLabel(dc, "24dB/Oct", rect, c.alignment);
                                         });
        }
}

TEST(TextCache, FollowsAChangeOfTextFontOrColour)
{
    CTextCache cache;
    const auto cached = [&](const wxString& text, int height, const wxColour& colour) {
        return [&cache, text, height, colour](wxDC& dc) {
            dc.SetFont(FontOfHeight(height));
            dc.SetTextForeground(colour);
            cache.Draw(dc, text, 4, 4);
        };
    };
    const auto direct = [&](const wxString& text, int height, const wxColour& colour) {
        return DrawnOverGround([&](wxDC& dc) {
            dc.SetFont(FontOfHeight(height));
            dc.SetTextForeground(colour);
            dc.DrawText(text, 4, 4);
        });
    };
    // A slash's ink reaches past the text's measured box.
    ExpectFirstAndLaterDrawsSame(direct("dB/Oct", 14, *wxWHITE), cached("dB/Oct", 14, *wxWHITE));
    ExpectFirstAndLaterDrawsSame(direct("-30dB", 14, *wxWHITE), cached("-30dB", 14, *wxWHITE));
    ExpectFirstAndLaterDrawsSame(direct("-29dB", 14, *wxWHITE), cached("-29dB", 14, *wxWHITE));
    ExpectFirstAndLaterDrawsSame(direct("-29dB", 16, *wxWHITE), cached("-29dB", 16, *wxWHITE));
    ExpectFirstAndLaterDrawsSame(direct("-29dB", 16, *wxBLACK), cached("-29dB", 16, *wxBLACK));
    // Back to a colour drawn before: its picture was let go with the change.
    ExpectFirstAndLaterDrawsSame(direct("-29dB", 16, *wxWHITE), cached("-29dB", 16, *wxWHITE));
}

// A window that paints a ground and then what it is given, in a paint context of the
// screen: the toolkit sets text there with the screen's own rendering options, which a
// bitmap's context does not have.
class CTextWindow : public wxWindow {
public:
    CTextWindow(wxWindow* parent, const wxPoint& pos, std::function<void(wxDC&)> draw)
        : wxWindow(parent, wxID_ANY, pos, wxSize(W, H)), m_draw(std::move(draw))
    {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            dc.SetBackground(wxBrush(wxColour(30, 36, 52)));
            dc.Clear();
            dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
            dc.SetFont(FontOfHeight(14));
            dc.SetTextForeground(*wxWHITE);
            m_draw(dc);
            ++m_nPaints;
        });
    }
    int Paints() const { return m_nPaints; }

private:
    std::function<void(wxDC&)> m_draw;
    int m_nPaints = 0;
};

wxImage OnScreen(wxWindow& window)
{
    return GrabScreen(wxRect(window.GetScreenPosition(), window.GetSize())).ConvertToImage();
}

TEST(TextCache, OnTheScreenDrawsTheToolkitsPixelsAtEveryPaint)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "text", wxPoint(0, 0), wxSize(W + 20, 2 * H + 40));
    const wxString text = "-24.5dB/Oct 7.233";
    auto* toolkit = new CTextWindow(frame, wxPoint(0, 0), [&](wxDC& dc) { dc.DrawText(text, 4, 6); });
    CTextCache cache;
    auto* cached = new CTextWindow(frame, wxPoint(0, H + 10), [&](wxDC& dc) { cache.Draw(dc, text, 4, 6); });
    frame->Show();
    ASSERT_TRUE(PumpUntil([&] { return toolkit->Paints() > 0 && cached->Paints() > 0; }));
    PumpEvents(200);
    const wxImage expected = OnScreen(*toolkit);
    for (const char* paint : {"first paint", "second paint", "third paint"}) {
        SCOPED_TRACE(paint);
        ExpectSamePixels(expected, OnScreen(*cached));
        const int paints = cached->Paints();
        cached->Refresh();
        cached->Update();
        PumpUntil([&] { return cached->Paints() > paints; });
        PumpEvents(100);
    }
    frame->Destroy();
}

}  // namespace
