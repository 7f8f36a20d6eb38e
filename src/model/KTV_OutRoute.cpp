/*
 * Fills the output route once from a fixed table of names, colours and roles, then passes block
 * loads and pending marks on to the records; row i of the table becomes element i, so table order
 * is channel order.
 */
#include "model/KTV_OutRoute.h"

#include <array>

#include "model/SharedDefine.h"

namespace {
struct OutputSetup {
    const char* name;
    COLORREF color;
    int role;  // drag-limit role of both crossover nodes
};

// The curve colours (COLORREF) differ from the ARGB colours for ULF only.
const std::array<OutputSetup, OUTPUT_COUNT> kOutputs = {{
    {"FL", MakeColorRef(255, 14, 198), 9},
    {"FR", MakeColorRef(255, 0, 0), 8},
    {"SL", MakeColorRef(255, 127, 39), 7},
    {"SR", MakeColorRef(255, 180, 0), 9},
    {"Center", MakeColorRef(0, 255, 0), 8},
    {"ULF", MakeColorRef(103, 146, 255), 7},
    {"CH7", MakeColorRef(255, 128, 192), 7},
    {"CH8", MakeColorRef(45, 244, 235), 7},
}};
}  // namespace

CKTV_OutRoute::CKTV_OutRoute()
{
    for (int i = 0; i < OUTPUT_COUNT; ++i) {
        const OutputSetup& setup = kOutputs[std::size_t(i)];
        auto output = std::make_unique<CKTV_OutData>();
        output->SetName(setup.name);
        output->SetIndex(std::uint8_t(i));
        output->SetColor(setup.color);
        // Row i takes palette entry CURVE_OUTPUT0 + i, so that palette must list the outputs in
        // the same order as kOutputs.
        output->SetArgb(g_CurveArgb[std::size_t(CURVE_OUTPUT0 + i)]);
        output->BuildBands(setup.role);
        m_Elements.push_back(std::move(output));
    }
}

CKTV_OutData* CKTV_OutRoute::GetAt(int i)
{
    return i >= 0 && i < GetSize() ? m_Elements[std::size_t(i)].get() : nullptr;
}

void CKTV_OutRoute::LoadChannel(std::span<const std::uint8_t> block, int i)
{
    // An index outside 0..7, for example 8, finds no record and the block is dropped without a
    // report.
    if (CKTV_OutData* output = GetAt(i))
        output->LoadFromBlock(block);
}

void CKTV_OutRoute::SetAllPending(int v)
{
    for (auto& output : m_Elements)
        output->SetAllPending(v);
}
