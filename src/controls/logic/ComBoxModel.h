// What a drop-list button decides without a window: its rows, the caption it shows, the
// popup's height and place on the screen, the choice from the popup, and the wheel over
// the button. The button posts a selection notice whenever a choice or a wheel step says
// so; a selection set by the program posts nothing. Closing the popup without a choice
// keeps the committed selection, so the caption, GetCurSel and the next wheel step agree.
// User-interface thread only.
#pragma once

#include <optional>
#include <string>

#include "controls/logic/DropList.h"
#include "model/Rect.h"

// The popup's list height: the drop height, or less when fewer rows fill less.
int DropListHeight(int rows, int rowHeight, int dropHeight);
// Where the popup goes, in screen coordinates: under the button, overlapping its last
// pixel row, or above it when the work area has no room below. Nothing else is clamped.
CRect PlaceDropList(const CRect& button, const CRect& workArea, int listWidth, int listHeight);

class CComBoxModel {
public:
    static constexpr int DEFAULT_DROP_HEIGHT = 130;
    static constexpr int WHEEL_STEP = 120;

    CDropList& List() { return m_list; }
    const CDropList& List() const { return m_list; }

    // Selects the row and shows its text; false (nothing changes) for an index with no row.
    bool SetCurSel(int index);
    int GetCurSel() const { return m_list.GetCurSel(); }
    const std::string& GetCaption() const { return m_strCaption; }
    // Empties the list; the caption stays.
    void ResetContent() { m_list.ResetContent(); }

    // The width the popup takes: the button's client width when the popup is made.
    void SetListWidth(int pixels) { m_nListWidth = pixels; }
    int GetListWidth() const { return m_nListWidth; }

    // The largest height of the popup's list.
    void SetDropHeight(int pixels) { m_nDropHeight = pixels; }
    int GetDropHeight() const { return m_nDropHeight; }

    // Places the popup for a button at `button` (screen) and marks it shown; its rectangle.
    CRect Open(const CRect& button, const CRect& workArea);
    bool IsOpen() const { return m_bOpen; }
    const CRect& GetPopupRect() const { return m_rcPopup; }
    bool PopupContains(int x, int y) const;

    // The list's selection changed in the open popup (a click, or a key). A separator row
    // keeps the popup open and answers nothing; otherwise the popup closes and, when the
    // pointer is inside the popup, the row is chosen: its index is the answer. With the
    // pointer outside (the keyboard moved the selection) the choice is not taken.
    std::optional<int> OnListSelChange(bool pointerInPopup);
    // The popup closes without a choice (focus lost, a second press on the button).
    void CloseWithoutChoice();

    // A wheel turn over the button: the index to post when the turn makes a step.
    std::optional<int> Wheel(int delta);

private:
    void ShowCommittedCaption();

    CDropList m_list;
    std::string m_strCaption;
    int m_nListWidth = 0;
    int m_nDropHeight = DEFAULT_DROP_HEIGHT;
    bool m_bOpen = false;
    CRect m_rcPopup;
    int m_nWheel = 0;
};
