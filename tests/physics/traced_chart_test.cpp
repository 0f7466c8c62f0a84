#include "params/quantity.h"
#include "physics/classic/curves.h"
#include "physics/classic/traced_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

QuantityReader measuredReader(std::vector<QuantityId>* reads = nullptr)
{
    return [reads](QuantityId q) {
        if (reads)
            reads->push_back(q);
        return ValueOf(MeasuredParameters(), q);
    };
}

// The range is a value: over 0 to 6 solar masses the loci run to the first
// sample not below 6, and where the ranges overlap they are the classic loci.
TEST(TraceChart, SamplesAcrossTheGivenRange)
{
    constexpr MassRange Wide{0, 6, 0, 6};
    const TracedChart wide = TraceChart(measuredReader(), nullptr, Wide);
    const TracedChart classic = TraceChart(measuredReader(), nullptr, ClassicMassRange);
    ASSERT_EQ(wide.curves.size(), classic.curves.size());

    const std::vector<MassPoint>& line = wide.curves[0].masses;
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(line[0].m1, 0);
    EXPECT_EQ(line[1].m1, 6);
    EXPECT_EQ(line[0].m2, classic.curves[0].masses[0].m2);

    for (std::size_t i = 1; i < wide.curves.size(); ++i) {
        const std::vector<MassPoint>& w = wide.curves[i].masses;
        const std::vector<MassPoint>& c = classic.curves[i].masses;
        EXPECT_GE(w.back().m1, 6) << "curve " << i;
        EXPECT_LT(w[w.size() - 2].m1, 6) << "curve " << i;
        ASSERT_GT(w.size(), c.size()) << "curve " << i;
        // The classic curve's last sample is its first at or beyond 3; the
        // wider one passes through it.
        EXPECT_TRUE(std::equal(c.begin(), c.end(), w.begin())) << "curve " << i;
    }
}

// Tracing reads as the redraw does, each quantity once, and hands the values
// back; the watcher hears of every band before any curve, in drawing order.
TEST(TraceChart, TellsTheWatcherOfBandsThenCurvesInOrder)
{
    BinaryParameters sigmas{};
    sigmas.advanceDegPerYear = 0.05L;
    sigmas.periodDecay = 0.05L;
    std::vector<QuantityId> reads;
    std::vector<std::uint32_t> heard;
    const TraceWatcher watcher{
        [&heard](const CurveBand& band) { heard.push_back(band.lower.colour | 0x1000000u); },
        [&heard](const MassCurve& curve) { heard.push_back(curve.colour); },
    };
    const TracedChart traced = TraceChart(measuredReader(&reads), &sigmas, ClassicMassRange, watcher);

    EXPECT_EQ(reads, (std::vector<QuantityId>{QuantityId::PeriastronAdvance, QuantityId::OrbitalPeriod,
                                              QuantityId::Eccentricity, QuantityId::TimeDilation,
                                              QuantityId::PeriodDecay}));
    EXPECT_EQ(heard, (std::vector<std::uint32_t>{0x10000FFu, 0x1008000u, 0x0000FFu, 0xFF0000u, 0x008000u}));
    EXPECT_EQ(traced.values.gammaMs, MeasuredParameters().gammaMs);
    ASSERT_EQ(traced.bands.size(), 2u);
}

} // namespace
