#pragma once
// How the form's editing classes have the response graph drawn again after a change: with
// the node just edited highlighted (0..30 a band, 31 the high-pass, 32 the low-pass node)
// or -1 for none. The view passes the graph's Redraw; tests pass a recorder.

#include <functional>

using GraphRedrawFn = std::function<void(int node)>;
