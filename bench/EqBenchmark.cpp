// Cost of the equaliser's drawing work: one band moved by a graph drag (node response, channel
// sum and geometry), and a full recompute of the eight output equalisers.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "model/DataDefine.h"
#include "model/KTVEQ.h"

namespace {

const CRect kPlot{35, 10, 1035, 410};  // a 1000 x 400 plot

// An output equaliser in which every node computes a response: all bands boosted or cut,
// both crossovers in use at their steepest slope.
std::unique_ptr<CKTVEQ> BusyOutput(int role)
{
    auto eq = std::make_unique<CKTVEQ>();
    eq->BuildOutputBands(30, 32, role, 20, 20000);
    for (int i = 0; i < eq->GetBandCount(); ++i)
        eq->GetAt(i)->SetGainPos(i % 2 ? 260 : 140);
    eq->GetHpf()->SetFreq(80, MARK_EDIT);
    eq->GetHpf()->SetSlope(6, MARK_EDIT);
    eq->GetLpf()->SetFreq(8000, MARK_EDIT);
    eq->GetLpf()->SetSlope(6, MARK_EDIT);
    eq->GetLpf()->SetFamily(1, MARK_EDIT);
    eq->SetCurveRect(kPlot);
    eq->UpdateSumCurve();
    return eq;
}

void BM_DragOneBand(benchmark::State& state)
{
    g_bOnline = 0;
    auto eq = BusyOutput(9);
    CFilter& band = *eq->GetAt(17);
    band.BeginDrag(band.GetMarkerRect().CenterPoint());
    const CPoint a = band.GetMarkerRect().CenterPoint();
    const CPoint b{a.x + 40, a.y - 60};
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        benchmark::DoNotOptimize(band.DragPoint(flip ? b : a));
        eq->UpdateSumCurve();
        benchmark::DoNotOptimize(eq->GetCurvePoints().data());
    }
}
BENCHMARK(BM_DragOneBand)->Unit(benchmark::kMicrosecond);

void BM_RecomputeEightOutputs(benchmark::State& state)
{
    g_bOnline = 0;
    constexpr std::array<int, 8> kRoles = {9, 8, 7, 9, 8, 7, 7, 7};
    std::array<std::unique_ptr<CKTVEQ>, 8> outputs;
    for (int i = 0; i < 8; ++i)
        outputs[i] = BusyOutput(kRoles[i]);
    for (auto _ : state) {
        for (auto& eq : outputs) {
            eq->SetCurveRect(kPlot);  // every node re-placed and recomputed
            eq->UpdateSumCurve();
        }
        benchmark::DoNotOptimize(outputs[7]->GetCurvePoints().data());
    }
}
BENCHMARK(BM_RecomputeEightOutputs)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
