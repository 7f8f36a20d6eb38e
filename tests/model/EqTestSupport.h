#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/LinkedSlider.h"
#include "model/SharedDefine.h"
#include "support/CaseName.h"

// Sets the link state and the text language for one test and puts them back afterwards.
class ScopedEqGlobals {
public:
    explicit ScopedEqGlobals(int online, int chinese = 0) : m_nOnline(g_bOnline.load()), m_nChinese(g_bChinese)
    {
        g_bOnline = online;
        g_bChinese = chinese;
    }
    ~ScopedEqGlobals()
    {
        g_bOnline = m_nOnline;
        g_bChinese = m_nChinese;
    }
    ScopedEqGlobals(const ScopedEqGlobals&) = delete;
    ScopedEqGlobals& operator=(const ScopedEqGlobals&) = delete;

private:
    int m_nOnline;
    int m_nChinese;
};

// Records what a node tells the slider that follows it.
class RecordingSlider : public ILinkedSlider {
public:
    void SetPos(int pos) override { positions.push_back(pos); }
    void SetFrequency(int hz) override { frequencies.push_back(hz); }

    std::vector<int> positions;
    std::vector<int> frequencies;
};

// The frequencies that successive polls send for a pending node, until its mark drops.
inline std::vector<int> PollUntilSent(CFilter& node, int maxPolls = 40)
{
    std::vector<int> sent;
    while (node.IsPending() && static_cast<int>(sent.size()) < maxPolls)
        sent.push_back(node.PollStep());
    return sent;
}

// A node of the given type as the equaliser builders leave it, laid out on a 600 x 400 plot.
inline CFilter MakeNode(int type, int hz, const CRect& plot = {35, 10, 635, 410})
{
    CFilter node;
    if (type >= FILTER_HIGH_PASS) {
        node.SetType(type);
        node.SetBandNode(0);
    } else if (type != FILTER_PEAKING) {
        node.SetType(type);
    }
    node.SetFreq(hz, NO_MARK);
    node.SetGraphRect(plot);
    return node;
}
