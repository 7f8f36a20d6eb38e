#pragma once
// The main form's ten equaliser rows for bands 0..9 of the current output (frequency, Q,
// gain and a bypass button each) and the two pair buttons that make band edits of
// outputs 0/1 and 2/3 follow each other. The form keeps all of them hidden and nothing
// loads them; the EQ panel and the graph are the band editors that show. One routine is
// on a shown path: after every band drag in the graph, CopyBandToPairPartner copies the
// band to the pair partner when that pair is linked, then redraws the graph.
// User-interface thread only; node changes hold the model mutex (the records' EditNode).

#include <functional>

#include "editing/GraphRedraw.h"

class CFilter;
class CFormControls;
class CKTV_Data;
class CKTV_OutData;
class wxWindow;

class CTenBandRows {
public:
    static constexpr int ROWS = 10;

    CTenBandRows(const CFormControls& controls, CKTV_Data& data, GraphRedrawFn redrawGraph);

    // Pairs each row's edits with their spins over the band's ranges, so the handlers read
    // what a row holds; loads nothing.
    void InitRows();
    // The rows' notices and clicks on the form reach the handlers below.
    void Bind(wxWindow& form);

    void OnEqRowFreq(int a);
    void OnEqRowQ(int a);
    void OnEqRowGain(int a);
    void ToggleEqRowBypass(int a);
    void ShowEqBandBypass(int bypassed, int a);
    void CopyBypassToPairPartner(int a, int bypassed);
    // Band `band` of the current output onto its pair partner when the pair is linked
    // (frequency marked for sending, Q index, gain position); the graph redrawn in any case.
    void CopyBandToPairPartner(int band);
    // The same for a band of output channel, which the graph may report after the form
    // has moved to another channel.
    void CopyBandToPairPartnerOf(int channel, int band);

    // The pair partner of an output and whether its pair button is checked; -1 for
    // outputs without one.
    int LinkedPartner(int channel) const;

private:
    void EditCurrentBand(int a, const std::function<void(CFilter&)>& set);
    CKTV_OutData* Current() const;

    const CFormControls& m_Controls;
    CKTV_Data& m_Data;
    GraphRedrawFn m_RedrawGraph;
};
