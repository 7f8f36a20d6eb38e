// The gallery of the sliders and picture buttons: every control in every state, each
// picture the control's own rendering at its place over the gallery's ground, with the
// state's name below it. Written to the build folder for review.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include "controls/BitButton.h"
#include "controls/BitmapSlider.h"
#include "controls/BtnPng.h"
#include "controls/XPButton.h"
#include "controls/xSkinButton.h"
#include "gui/Gallery.h"
#include "gui/GuiSupport.h"
#include "gui/MouseDrive.h"
#include "res/ArtPalette.h"
#include "res/SharedObjects.h"

namespace {

// Added to a picture's height both in the shot and in each row, so that the names do not run into
// the row below.
constexpr int LABEL_HEIGHT = 13;

// A picture of a control in one state, its state's name below it.
class CShot : public CSkinControl {
public:
    // The window is as high as the picture and its label together: a picture 21 high gives 34. The
    // width comes from the caller and may exceed the picture's, to leave room for the name.
    CShot(wxWindow* parent, const wxPoint& at, const wxBitmap& picture, const wxString& label, int width)
        : CSkinControl(parent, wxID_ANY, at, wxSize(width, picture.GetHeight() + LABEL_HEIGHT)),
          m_picture(picture),
          m_label(label)
    {
    }
    void Render(wxDC& dc) override
    {
        // The ground goes first, as the bitmap covers neither the label strip nor the space to its
        // right.
        PaintParentUnder(dc);
        dc.DrawBitmap(m_picture, 0, 0);
        dc.SetFont(FontOfHeight(10));
        dc.SetTextForeground(ART_TEXT_DIM);
        dc.DrawText(m_label, 0, m_picture.GetHeight() + 1);
    }

private:
    // Kept by value, so the shot stays as taken while the live control moves on to its next state.
    wxBitmap m_picture;
    wxString m_label;
};

// One state of a live control: how to bring it there and back.
struct State {
    wxString name;
    // Either step may be empty. A state without a leave step stays in force for the states after
    // it, and some lists rely on that to switch a control on once and then show its on looks.
    std::function<void()> enter;
    std::function<void()> leave;
};

// Turns one live control into a series of still pictures. The control visits each place, is put
// into the state and rendered there, and a shot takes its place on the panel.
class GalleryWriter {
public:
    GalleryWriter() : gallery("picture controls", wxSize(1100, 980))
    {
        // Pressing captures the mouse, which needs a window on screen.
        wxWindow* frame = gallery.Panel().GetParent();
        frame->Show();
        // Showing a window is not immediate, so the loop runs until the frame is really on screen.
        PumpUntil([frame] { return frame->IsShownOnScreen(); });
    }

    // Pictures of control in each state, side by side in the current row.
    void Shots(CSkinControl& control, const std::vector<State>& states)
    {
        for (const State& state : states) {
            // At least 44 pixels, so that narrow controls such as the vertical sliders still have
            // room for a name.
            const int width = std::max(control.GetSize().x, 44);
            const wxPoint at = gallery.Place(width);
            // Moved before it is rendered: the control may draw the ground under it, and that has
            // to match the place where the shot will stand.
            control.Move(at);
            if (state.enter)
                state.enter();
            // Taken between the two steps, while the state holds; after the leave step the control
            // would show its usual look again.
            const wxBitmap picture = control.RenderToBitmap();
            if (state.leave)
                state.leave();
            // The panel owns the shot as its child and deletes it, so no pointer is kept.
            new CShot(&gallery.Panel(), at, picture, state.name, width);
        }
        // The live control would otherwise lie on top of its last shot.
        control.Hide();
    }

    CGallery gallery;
};

wxPoint Middle(const wxWindow& control)
{
    return wxPoint(control.GetSize().x / 2, control.GetSize().y / 2);
}

// Hover, press and release by synthetic mouse events.
State Hovered(wxWindow& c, const wxString& name)
{
    // The steps hold a reference to the control, which must outlive the state. The controls are
    // children of the panel, so they do.
    return {name, [&c] { SendMouse(c, wxEVT_MOTION, Middle(c)); },
            [&c] { SendMouse(c, wxEVT_LEAVE_WINDOW, wxPoint(-50, -50)); }};
}
State Pressed(wxWindow& c, const wxString& name)
{
    return {name, [&c] { Press(c, Middle(c)); },
            [&c] {
                // Let go outside the control, so that the press ends without a click. A check box
                // would otherwise toggle and change the looks after it. The leave event then
                // clears any hover.
                Release(c, wxPoint(-50, -50));
                SendMouse(c, wxEVT_LEAVE_WINDOW, wxPoint(-50, -50));
            }};
}
State Plain(const wxString& name)
{
    // For a look the control already has; the writer skips empty steps.
    return {name, nullptr, nullptr};
}
State Doing(const wxString& name, std::function<void()> enter, std::function<void()> leave)
{
    return {name, std::move(enter), std::move(leave)};
}

// The six looks of a two-set button: on and off, each normal, hover and pressed.
std::vector<State> SixLooks(CXPButton& b)
{
    // Every state below sets on or off itself before any mouse event, so none depends on the one
    // before it. The mouse steps are built once and copied into the lambdas.
    auto on = [&b] { b.SetState(1); };
    auto off = [&b] { b.SetState(0); };
    auto hoverOn = Hovered(b, "on hover"), pressOn = Pressed(b, "on pressed");
    auto hoverOff = Hovered(b, "off hover"), pressOff = Pressed(b, "off pressed");
    return {Doing("on", on, nullptr),
            Doing(
                "on hover",
                [=] {
                    // The state goes first, so that the hover look is taken from the on set.
                    on();
                    hoverOn.enter();
                },
                hoverOn.leave),
            Doing(
                "on pressed",
                [=] {
                    on();
                    pressOn.enter();
                },
                pressOn.leave),
            Doing("off", off, nullptr),
            Doing(
                "off hover",
                [=] {
                    off();
                    hoverOff.enter();
                },
                hoverOff.leave),
            Doing(
                "off pressed",
                [=] {
                    off();
                    pressOff.enter();
                },
                pressOff.leave)};
}

void XPRow(GalleryWriter& w, const wxString& caption, int id, std::array<int, 6> skin)
{
    auto* b = new CXPButton(&w.gallery.Panel(), id);
    b->SetBitmaps(skin[0], skin[1], skin[2], skin[3], skin[4], skin[5]);
    // The row is opened once the button has its pictures, since these give it the size from which
    // the row's height is worked out.
    w.gallery.Row(caption, b->GetSize().y + LABEL_HEIGHT);
    w.Shots(*b, SixLooks(*b));
}

// Buttons with one picture set (normal, hover, pressed) side by side: the skins of one
// button that its owner swaps, such as the connect button's online and offline skins.
void OneSetRow(GalleryWriter& w, const wxString& caption, int id, std::initializer_list<std::array<int, 3>> skins,
               std::initializer_list<const char*> names)
{
    // Names and skins advance together, so there must be at least as many names as skins.
    auto name = names.begin();
    bool first = true;
    for (const auto& skin : skins) {
        auto* b = new CXPButton(&w.gallery.Panel(), id);
        // Zeros for the second set: this button has a single set of looks.
        b->SetBitmaps(skin[0], skin[1], skin[2], 0, 0, 0);
        // Only the first skin opens a row, with its own height; the others follow in it and should
        // be no higher.
        if (first)
            w.gallery.Row(caption, b->GetSize().y + LABEL_HEIGHT);
        first = false;
        const wxString base = *name++;
        w.Shots(*b, {Plain(base), Hovered(*b, base + " hover"), Pressed(*b, base + " pressed")});
    }
}

std::vector<State> SliderLooks(CBitmapSlider& s, const wxString& valueName)
{
    // The middle of the thumb is worked out when the event is sent, not when the list is built,
    // because the thumb moves with the position.
    const auto grab = [&s] {
        return wxPoint(s.Model().ThumbOrigin().x + s.Model().ThumbWidth() / 2,
                       s.Model().ThumbOrigin().y + s.Model().ThumbHeight() / 2);
    };
    // Each state undoes itself, so the focus frame does not show in the drag picture, nor the drag
    // in the disabled one.
    return {Plain(valueName),
            Doing(
                "focus", [&s] { s.SetFocusLook(true); }, [&s] { s.SetFocusLook(false); }),
            Doing(
                "drag", [&s, grab] { Press(s, grab()); }, [&s, grab] { Release(s, grab()); }),
            Doing(
                "disabled", [&s] { s.Enable(false); }, [&s] { s.Enable(true); })};
}

CBitmapSlider* MakeSlider(wxWindow* parent, bool vertical, int channel, int active, int thumb, int activeThumb,
                          int maximum, std::array<int, 4> margins, int value)
{
    auto* s = new CBitmapSlider(parent, wxID_ANY);
    s->SetVertical(vertical);
    // Vertical sliders keep the inversion, which puts the maximum at the top; horizontal ones run
    // without it.
    s->SetNoInvert(!vertical);
    s->SetChannelBitmaps(channel, active, false);
    s->SetThumbBitmaps(thumb, activeThumb, true, CBitmapSlider::KEY_FROM_PIXEL, 0, 0);
    // The range is set before the position, so that the value is already inside it when it
    // arrives.
    s->SetRange(0, maximum);
    s->SetMargins(margins[0], margins[1], margins[2], margins[3]);
    s->SetPos(value);
    return s;
}

// A face for the skin button, drawn here: no screen of the program gives it a skin.
wxBitmap SkinFace(const wxSize& size, const wxColour& face, const wxColour& edge)
{
    wxImage image(size.x, size.y);
    {
        // The inner block ends the context before the image is used: drawing on an image is sure
        // to be in it only once the context has been flushed or destroyed.
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        // Fills the corners that the rounded face leaves free with the panel's colour, as the
        // picture has no transparency.
        gc->SetBrush(wxBrush(ART_PANEL));
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->DrawRectangle(0, 0, size.x, size.y);
        gc->SetBrush(wxBrush(face));
        gc->SetPen(wxPen(edge, 1));
        // The half-pixel offset puts the one-pixel edge on pixel centres, which keeps it sharp.
        // For a width of 84 the outline runs from 0.5 to 83.5.
        gc->DrawRoundedRectangle(0.5, 0.5, size.x - 1, size.y - 1, 4);
    }
    return wxBitmap(image);
}

// Black where the button is: an ellipse.
wxBitmap EllipseMask(const wxSize& size)
{
    wxBitmap mask(size.x, size.y, 24);
    wxMemoryDC dc(mask);
    // White marks what is outside the button, so the whole mask starts white.
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawEllipse(0, 0, size.x, size.y);
    return mask;
}

TEST(PictureControlsGalleryTest, EveryControlInEveryState)
{
    GalleryWriter w;
    wxWindow* panel = &w.gallery.Panel();

    w.gallery.Row("Gain, EQ, extra sliders", 117 + LABEL_HEIGHT);
    // The label is fixed text and is not worked out from the position; whoever changes the value,
    // here 30 of 60, must change the label too.
    auto* gain = MakeSlider(panel, true, 283, 281, 218, 219, 60, {5, 0, 5, 0}, 30);
    w.Shots(*gain, SliderLooks(*gain, "-30 dB"));
    auto* eq = MakeSlider(panel, true, 420, 217, 218, 219, 400, {6, 5, 1, 1}, 300);
    w.Shots(*eq, SliderLooks(*eq, "+10 dB"));
    auto* extra = MakeSlider(panel, true, 764, 763, 218, 219, 400, {2, 5, 0, 1}, 400);
    // This slider starts at its maximum of 400, the top, and then goes to 0. Nothing puts it back,
    // as that is its last picture.
    w.Shots(*extra, {Plain("top"), Doing(
                                       "bottom", [extra] { extra->SetPos(0); }, nullptr)});

    w.gallery.Row("Master slider", 24 + LABEL_HEIGHT);
    auto* master = MakeSlider(panel, false, 394, 357, 681, 681, 60, {3, 3, 3, 0}, 45);
    w.Shots(*master, SliderLooks(*master, "45"));
    w.gallery.Row("Mixer cell slider", 14 + LABEL_HEIGHT);
    auto* cell = MakeSlider(panel, false, 745, 744, 740, 743, 100, {0, 1, 2, 0}, 70);
    w.Shots(*cell, SliderLooks(*cell, "70"));

    auto* setup = new CBitButton(panel, 2065);
    setup->SetBitmaps(766, 765, 765);
    w.gallery.Row("Bitmap buttons", 21 + LABEL_HEIGHT);
    w.Shots(*setup, {Plain("normal"), Hovered(*setup, "hover"), Pressed(*setup, "pressed")});
    auto* bypass = new CBitButton(panel, 2388);
    // Here the off pictures come first and the on pictures second, the reverse of the two-set
    // buttons further down. The on state is never undone, so the hover and pressed looks after it,
    // and the disabled one, are those of a checked button.
    bypass->SetBitmaps(549, 550, 550, 551, 552, 552);
    w.Shots(*bypass, {Plain("off"), Hovered(*bypass, "off hover"), Pressed(*bypass, "off pressed"),
                      Doing(
                          "on", [bypass] { bypass->SetCheck(1); }, nullptr),
                      Hovered(*bypass, "on hover"), Pressed(*bypass, "on pressed"),
                      Doing(
                          "disabled", [bypass] { bypass->Enable(false); }, [bypass] { bypass->Enable(true); })});
    auto* unit = new CBitButton(panel, 2285);
    unit->SetBitmaps(686, 685, 687, 687, 687, 0);
    w.Shots(*unit, {Plain("unit"), Hovered(*unit, "hover"),
                    Doing(
                        "current", [unit] { unit->SetCheck(1); }, nullptr)});

    auto* type = new CBitButton(panel, 3400, wxString::FromUTF8("空"));
    type->SetBitmaps(240, 241, 240, 240, 240, 240);
    // Only the hover caption is red; the other states are white.
    type->SetTextColors(*wxWHITE, wxColour(255, 32, 32), *wxWHITE, *wxWHITE, *wxWHITE, *wxWHITE);
    w.gallery.Row("Captioned bitmap button", 19 + LABEL_HEIGHT);
    w.Shots(*type, {Plain("normal"), Hovered(*type, "hover"), Pressed(*type, "pressed"),
                    Doing(
                        "disabled", [type] { type->Enable(false); }, [type] { type->Enable(true); })});

    // On pictures first, then off, each as normal, hover and pressed. The captions say what on
    // means, since it differs from button to button.
    XPRow(w, "Mute (on = sound)", 2280, {238, 237, 237, 239, 547, 239});
    XPRow(w, "Polarity (on = inverted)", 1944, {3320, 3323, 3323, 3322, 3321, 3321});
    XPRow(w, "Pair link", 2247, {767, 768, 768, 769, 768, 768});
    XPRow(w, "Curve", 2103, {684, 684, 684, 683, 682, 682});
    XPRow(w, "Channel select", 6703, {656, 656, 656, 640, 615, 615});
    OneSetRow(w, "Connect", 1413, {{8743, 8752, 8752}, {8753, 8742, 8742}}, {"online", "offline"});
    OneSetRow(w, "Minimise, close", 2282, {{444, 445, 445}, {446, 447, 447}}, {"min", "close"});

    w.gallery.Row("PNG speakers", 14 + LABEL_HEIGHT);
    for (bool tweeter : {true, false}) {
        auto* speaker = new CBtnPng(panel, tweeter ? 2700 : 2702);
        if (tweeter) {
            speaker->LoadImages(434, 433, 433);
            // With one picture for all three checked looks, a selected speaker looks the same at
            // rest, hovered and pressed.
            speaker->LoadCheckedImages(433, 433, 433);
        } else {
            speaker->LoadImages(432, 431, 431);
            speaker->LoadCheckedImages(431, 431, 431);
        }
        w.Shots(*speaker,
                {Plain(tweeter ? "tweeter" : "woofer"), Hovered(*speaker, "hot"), Pressed(*speaker, "pressed"),
                 Doing(
                     "selected", [speaker] { speaker->SetCheck(true); }, [speaker] { speaker->SetCheck(false); }),
                 Doing(
                     "disabled", [speaker] { speaker->Enable(false); }, [speaker] { speaker->Enable(true); })});
    }

    const wxSize face(84, 26);
    SkinPictures pictures;
    pictures.normal = SkinFace(face, ART_FACE, ART_PANEL_EDGE);
    pictures.hover = SkinFace(face, ART_FACE_HOVER, ART_TEXT_DIM);
    pictures.pressed = SkinFace(face, ART_FACE_PRESSED, ART_ACCENT);
    pictures.focus = SkinFace(face, ART_FACE, ART_ACCENT);
    // Made as a check box because a plain push button does not keep a check, and the checked look
    // could not be shown.
    auto* skin = new CxSkinButton(panel, 100, "Start", wxDefaultPosition, face, SKIN_CHECK_BOX);
    skin->SetSkinPictures(pictures, SKIN_STRETCH, false, 3);
    skin->SetTextColor(ART_TEXT);
    w.gallery.Row("Skin button", face.y + LABEL_HEIGHT);
    w.Shots(*skin, {Plain("normal"), Hovered(*skin, "hover"), Pressed(*skin, "pressed"),
                    Doing(
                        "checked", [skin] { skin->SetCheck(true); }, [skin] { skin->SetCheck(false); }),
                    Doing(
                        "disabled", [skin] { skin->Enable(false); }, [skin] { skin->Enable(true); })});
    // A push button, hence no checked look in its row.
    auto* round = new CxSkinButton(panel, 101, "Round", wxDefaultPosition, face);
    // Faces without an edge: the mask gives the shape.
    SkinPictures shaped;
    shaped.normal = SkinFace(face, ART_FACE, ART_FACE);
    shaped.hover = SkinFace(face, ART_FACE_HOVER, ART_FACE_HOVER);
    // A lightness of 70 gives a darker shade of the accent.
    shaped.pressed = SkinFace(face, ART_ACCENT.ChangeLightness(70), ART_ACCENT.ChangeLightness(70));
    // The mask has the size of the faces; outside the ellipse the gallery's ground shows.
    shaped.mask = EllipseMask(face);
    round->SetSkinPictures(shaped, SKIN_STRETCH, false, 0);
    round->SetTextColor(ART_TEXT);
    w.Shots(*round, {Plain("masked"), Hovered(*round, "hover"), Pressed(*round, "pressed")});

    const wxBitmap shot = w.gallery.Write("gallery-picture-controls");
    // The test fails only if no valid picture comes back; how the controls look is left to the
    // eye.
    ASSERT_TRUE(shot.IsOk());
}

}  // namespace
