/*
 * Turns a text and its style bits into lines drawn in a rectangle. The '&' marks go first, so that
 * ellipsis, wrapping and alignment measure the text as drawn. Then it is either one centred line
 * or lines wrapped at spaces and stacked from the top, each aligned on its own by LineX.
 */
#include "controls/StaticText.h"

#include <vector>

#include <wx/control.h>
#include <wx/tokenzr.h>

namespace {

// "&x" shows x (the mnemonic marker is not drawn), "&&" shows one '&'.
wxString WithoutPrefixes(const wxString& text)
{
    wxString shown;
    for (size_t i = 0; i < text.length(); ++i) {
        // In "&&" the first is skipped and the second copied; an '&' at the very end has nothing
        // to mark and is kept.
        if (text[i] == '&' && i + 1 < text.length())
            ++i;
        shown += text[i];
    }
    return shown;
}

std::vector<wxString> WrapAtWords(wxDC& dc, const wxString& text, int width)
{
    std::vector<wxString> lines;
    // The '\0' turns off wxSplit's escape character, so backslashes in a path stay as they are.
    for (const wxString& paragraph : wxSplit(text, '\n', '\0')) {
        wxString line;
        for (const wxString& word : wxSplit(paragraph, ' ', '\0')) {
            const wxString candidate = line.empty() ? word : line + " " + word;
            // A line takes at least one word, so a word wider than the width stands uncut on its
            // own line.
            if (width > 0 && !line.empty() && dc.GetTextExtent(candidate).x > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        lines.push_back(line);
    }
    return lines;
}

int LineX(wxDC& dc, const wxString& line, const wxRect& rect, long style)
{
    const int width = dc.GetTextExtent(line).x;
    // SS_RIGHT wins if both bits are set. GetRight() is the last column inside, hence the + 1:
    // with x 10, width 100 and a 30-pixel text, 109 + 1 - 30 = 80.
    if (style & SS_RIGHT)
        return rect.GetRight() + 1 - width;
    if (style & SS_CENTER)
        return rect.x + (rect.width - width) / 2;
    return rect.x;
}

}  // namespace

void DrawStaticText(wxDC& dc, const wxString& text, const wxRect& rect, long staticStyle)
{
    wxString shown = (staticStyle & SS_NOPREFIX) ? text : WithoutPrefixes(text);
    if (staticStyle & (SS_ENDELLIPSIS | SS_PATHELLIPSIS)) {
        const wxEllipsizeMode mode = (staticStyle & SS_PATHELLIPSIS) ? wxELLIPSIZE_MIDDLE : wxELLIPSIZE_END;
        shown = wxControl::Ellipsize(shown, dc, mode, rect.width);
    }
    const int lineHeight = dc.GetCharHeight();
    if (staticStyle & SS_CENTERIMAGE) {
        shown.Replace("\n", " ");
        dc.DrawText(shown, LineX(dc, shown, rect, staticStyle), rect.y + (rect.height - lineHeight) / 2);
        return;
    }
    // Without word wrapping the text's own lines stand; a width of 0 never wraps.
    const int wrapWidth = (staticStyle & SS_NO_WORDBREAK) ? 0 : rect.width;
    const std::vector<wxString> lines = WrapAtWords(dc, shown, wrapWidth);
    int y = rect.y;
    for (const wxString& line : lines) {
        dc.DrawText(line, LineX(dc, line, rect, staticStyle), y);
        y += lineHeight;
    }
}
