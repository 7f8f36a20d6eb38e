#pragma once
// The shape a skin button takes from its mask picture: every pixel that is not white belongs
// to the button. The shape is kept as one-pixel-high runs, so the window can clip its drawing
// to them and test a point against them. Standard library only.

#include <cstdint>
#include <vector>

struct MaskRun {
    int y = 0;
    int left = 0;
    int right = 0;  // just past the run's last pixel
    friend bool operator==(const MaskRun&, const MaskRun&) = default;
};

class MaskRegion {
public:
    MaskRegion() = default;
    // rgb: width x height pixels, three bytes each, rows top to bottom. Rows are scanned from
    // the bottom up, each run of non-white pixels becoming one run.
    static MaskRegion FromPixels(const std::uint8_t* rgb, int width, int height);

    bool Empty() const { return m_runs.empty(); }
    bool Contains(int x, int y) const;
    const std::vector<MaskRun>& Runs() const { return m_runs; }

private:
    std::vector<MaskRun> m_runs;
};
