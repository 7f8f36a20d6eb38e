#pragma once
// The main form's crossover of the current output: for the high-pass and the low-pass
// filter a frequency edit (with its hidden spin), a family list and a slope list. A load
// shows the current output's nodes and never sets anything; a change is stored in the
// node (marked for sending), copied unchanged to the other outputs of the output's link
// group, and the graph redrawn with the filter highlighted. The high-pass frequency is
// kept at or below the low-pass one, as the two edits show them. The slope lists offer
// every slope code the model knows ("12dB/Oct" .. "48dB/Oct" for codes 0..6, "OFF" for
// code 7), so a text always names the slope that is drawn and sent. A drag of a crossover
// handle in the graph reaches the edit and the link group through OnGraphCrossoverChanged.
// User-interface thread only; node changes hold the model mutex (the records' EditNode).

#include <functional>

#include "editing/GraphRedraw.h"
#include <string>

class CFilter;
class CFormControls;
class CKTV_Data;
class CKTV_OutData;
class wxWindow;

class CCrossoverControls {
public:
    CCrossoverControls(const CFormControls& controls, CKTV_Data& data, GraphRedrawFn redrawGraph);

    // The edits', spins' and lists' notices on the form (their parent and the lists' owner)
    // reach the handlers below.
    void Bind(wxWindow& form);

    // Loads the controls from output g_nCurChannel.
    void UpdateCrossoverControls();

    void OnHpfFamilySelChange();
    void OnHpfSlopeSelChange();
    void OnLpfFamilySelChange();
    void OnLpfSlopeSelChange();
    void OnHpfFreqChange();
    void OnLpfFreqChange();
    // A list choice by its notify id; false for a list that is not the crossover's.
    bool OnDropListSelect(int notifyId);

    // One crossover value of the shown output onto the same node of every other output of
    // its link group, unchanged (a linked output's own order of high and low pass is not
    // applied).
    void CopyHpfFamilyToGroup();
    void CopyHpfSlopeToGroup();
    void CopyHpfFreqToGroup();
    void CopyLpfFamilyToGroup();
    void CopyLpfSlopeToGroup();
    void CopyLpfFreqToGroup();

    // The graph moved the high-pass (31) or low-pass (32) node of the shown output: its
    // frequency goes into the edit and to the link group; family and slope stay.
    void OnGraphCrossoverChanged(int node);

    // The slope list's row of a slope code and its text; -1 and "" for a code the list
    // does not offer.
    static int SlopeRow(int code);
    static std::string SlopeText(int code);

    CKTV_OutData* GetCurOutput() const { return m_pCurOutput; }

private:
    // What the two filters share: their controls, their node and the values last loaded or
    // chosen, from which the group copies take theirs.
    struct Side {
        int node;
        int edit;
        int spin;
        int familyList;
        int slopeList;
        CFilter* pFilter = nullptr;
        int nFamily = 0;
        int nSlope = 0;
        int nFreq = 0;
    };

    void LoadSide(Side& side);
    void OnFamilySelChange(Side& side);
    void OnSlopeSelChange(Side& side);
    // The side's frequency from its spin, held on its own side of the other side's spin.
    void OnFreqChange(Side& side, const Side& other, bool bAtMostOther);
    CFilter* TakeFilter(Side& side);
    // Applies set to the side's node of the shown output.
    void EditOwn(const Side& side, const std::function<void(CFilter&)>& set);
    void CopyToGroup(const Side& side, const std::function<void(CFilter&)>& set);

    const CFormControls& m_Controls;
    CKTV_Data& m_Data;
    GraphRedrawFn m_RedrawGraph;
    CKTV_OutData* m_pCurOutput = nullptr;  // the output of the last load
    Side m_Hpf;
    Side m_Lpf;
};
