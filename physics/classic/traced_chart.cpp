#include "physics/classic/traced_chart.h"

#include <bitset>

namespace {

// Reads each quantity once, just before the first curve that needs it.
class ReadOnce {
public:
    explicit ReadOnce(const QuantityReader& read) : read_(read) {}

    const BinaryParameters& For(const ChartCurve& curve)
    {
        for (QuantityId q : curve.reads) {
            const auto index = static_cast<std::size_t>(q);
            if (!done_[index]) {
                ValueOf(params_, q) = read_(q);
                done_[index] = true;
            }
        }
        return params_;
    }
    const BinaryParameters& Values() const { return params_; }

private:
    const QuantityReader& read_;
    BinaryParameters params_;
    std::bitset<Quantities.size()> done_;
};

} // namespace

TracedChart TraceChart(const QuantityReader& read, const BinaryParameters* bandSigmas, const MassRange& range,
                       const TraceWatcher& watcher)
{
    ReadOnce values(read);
    TracedChart traced;
    if (bandSigmas) {
        for (const ChartCurve& curve : ChartCurves()) {
            const long double sigma = ValueOf(*bandSigmas, curve.quantity);
            const BinaryParameters& params = values.For(curve);
            if (sigma > 0) {
                traced.bands.push_back(TraceCurveBand(curve, params, sigma, range));
                if (watcher.bandTraced)
                    watcher.bandTraced(traced.bands.back());
            }
        }
    }
    for (const ChartCurve& curve : ChartCurves()) {
        traced.curves.push_back(TraceChartCurve(curve, values.For(curve), range));
        if (watcher.curveTraced)
            watcher.curveTraced(traced.curves.back());
    }
    traced.values = values.Values();
    return traced;
}
