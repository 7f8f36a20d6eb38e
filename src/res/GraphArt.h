#pragma once
// The pictures of the EQ response graph: the watermark behind its plot. It is drawn on the
// plot's own fill, so the graph can copy it in as it is.

#include "res/ArtTable.h"

// Where the watermark goes: bitmap id and size.
constexpr int IDB_GRAPH_WATERMARK = 776;
constexpr int GRAPH_WATERMARK_WIDTH = 567;
constexpr int GRAPH_WATERMARK_HEIGHT = 198;

void PaintGraphWatermark(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
