#pragma once
// A progress bar's position store as the link sees it: the link's threads move the bar
// through this sink without touching the window; the bar shows the store's reading on
// the user-interface thread. Any thread.

#include "controls/logic/ProgressPosition.h"
#include "link/ProgressSink.h"

class CProgressSinkAdapter : public IProgressSink {
public:
    explicit CProgressSinkAdapter(CProgressPosition& store) : m_store(store) {}

    void SetRange(int lower, int upper) override { m_store.SetRange(lower, upper); }
    void SetPos(int position) override { m_store.SetPos(position); }
    int GetPos() const override { return m_store.GetPos(); }

private:
    CProgressPosition& m_store;
};
