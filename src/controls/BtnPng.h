#pragma once
// The speaker pictures on the car: PNG pictures with alpha, blended over the parent's
// picture under the button. Every state picture is composed once over that background and
// kept, so a paint is one copy; when the parent's picture under the button changes (a
// language change paints the other background) the pictures are composed again. A
// picture without an image shows the picture composed before it. The check state changes
// only through SetCheck. User-interface thread only.

#include <array>
#include <memory>

#include <wx/bitmap.h>
#include <wx/image.h>

#include "controls/PictureButton.h"
#include "controls/PngResource.h"
#include "controls/logic/ButtonLook.h"

// Each pixel of top over bottom by top's alpha (top taken opaque without alpha); both of
// one size.
wxImage BlendOver(const wxImage& top, const wxImage& bottom);

class CBtnPng : public CPictureButton {
public:
    CBtnPng(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
            long style = 0);

    // Normal, hot and pressed PNG ids; the button takes the size of the normal picture and
    // comes to the top of its siblings.
    void LoadImages(int normal, int hot, int pressed);
    void LoadCheckedImages(int normal, int hot, int pressed);
    // The button takes the size of the disabled off picture.
    void LoadDisabledImages(int off, int on);
    // Normal, hot, pressed, on normal, on hot, on pressed: shown while the language is Chinese.
    void LoadChineseImages(int normal, int hot, int pressed, int onNormal, int onHot, int onPressed);

    void SetCheck(bool check);
    bool GetCheck() const { return m_bCheck; }
    void SetLinkedButtons(CBtnPng* first, CBtnPng* second) { SetLinked(first, second); }
    // 0 none; 1..3 turn by 90, 180, 270 degrees clockwise; 4..7 the same, then a left-right
    // mirror.
    void SetRotateFlip(int rotateFlip);
    void SetNotifyMouseMove(bool notify) { m_bNotifyMouseMove = notify; }
    void SetTag(int tag) { m_nTag = tag; }
    int GetTag() const { return m_nTag; }

    PngPicture CurrentPicture() const;
    // How many times the pictures were composed (over a new background).
    int Compositions() const { return m_nCompositions; }

    void Render(wxDC& dc) override;

private:
    void LoadInto(int first, std::initializer_list<int> ids);
    void TakeSizeOf(int picture);
    wxImage Background() const;
    void Compose(const wxImage& background);
    wxImage Prepared(const wxImage& image) const;
    void OnHoverChanged() override;
    void OnMouseMove(wxMouseEvent& event);

    std::array<CPngResource, PNG_PICTURE_COUNT> m_images;
    std::array<wxBitmap, PNG_PICTURE_COUNT> m_pictures;
    wxImage m_background;  // the parent's pixels the pictures were composed over
    bool m_bChineseLoaded = false;
    bool m_bCheck = false;
    int m_nRotateFlip = 0;
    bool m_bNotifyMouseMove = false;
    wxPoint m_lastMouse = wxDefaultPosition;
    int m_nTag = -1;
    int m_nCompositions = 0;
};
