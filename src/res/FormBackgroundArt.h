#pragma once
// The main form's two backgrounds (284 English, 285 Chinese, 1280 x 686): the top bar,
// seven channel-strip panels with their gain scales, the graph frame with the curve
// buttons' column, the crossover box, the car seen from above with its speaker places,
// the EQ area behind the tab host, and every fixed label of the form. Both pictures share
// one layout worked out from the controls' pixel rectangles (FormLayout), so panels frame
// the controls and labels sit beside them, never under them. User-interface thread only.

#include <array>
#include <vector>

#include <wx/gdicmn.h>

#include "res/ArtTable.h"

class wxGraphicsContext;

enum class LabelAlign { Left, Centre, Right };

// One fixed text of the form: set in its box, smaller when the box cannot hold it at its
// height.
struct FormLabel {
    const char* en;
    const char* cn;
    wxRect box;
    LabelAlign align;
    int pixelHeight;
    bool bold;
    bool primary;  // primary text colour, else the secondary grey
};

constexpr int FORM_STRIPS = 7;

struct FormBackgroundLayout {
    wxRect topBar;
    std::vector<wxRect> buttonWells;  // dark wells behind the top bar's buttons at the right
    std::array<wxRect, FORM_STRIPS> strips;
    wxRect graphFrame;
    wxRect crossover;
    wxRect crossoverDiagram;        // the little response drawing above the HPF and LPF columns
    wxRect car;                     // the car's body
    wxRect eqTools;                 // behind EQ reset and all bypass
    wxRect eqArea;                  // behind the tab host of the EQ panel
    std::vector<wxRect> editWells;  // dark fields under the edits that always show
    std::vector<FormLabel> labels;
};

// Worked out once from the control map and the pictures' sizes.
const FormBackgroundLayout& FormBackground();

void PaintFormBackground(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
