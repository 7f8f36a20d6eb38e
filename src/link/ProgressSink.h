#pragma once
// A progress bar as the link sees it: a position store that any thread may write
// without waiting for the bar to repaint. The owner of the real bar repaints it on
// its own thread.

class IProgressSink {
public:
    virtual ~IProgressSink() = default;
    virtual void SetRange(int lower, int upper) = 0;
    virtual void SetPos(int position) = 0;
    virtual int GetPos() const = 0;
};
