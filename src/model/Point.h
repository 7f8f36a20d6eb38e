#pragma once

// A position in the response graph's client coordinates.
struct CPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const CPoint&, const CPoint&) = default;
    friend CPoint operator-(CPoint a, CPoint b) { return {a.x - b.x, a.y - b.y}; }
    friend CPoint operator+(CPoint a, CPoint b) { return {a.x + b.x, a.y + b.y}; }
};

// A curve point with a floating y, for anti-aliased drawing.
struct CPointF {
    float x = 0.0f;
    float y = 0.0f;
};
