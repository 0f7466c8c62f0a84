// Any bytes given to the timing-file reader must give a system or an error:
// never a crash, a hang or a leak. A system it gives holds only text that
// passes the rule for incoming text, and only finite numbers within the
// limits every number obeys, for they all reach a chart, a report or a
// terminal.
#include "params/number_limits.h"
#include "params/par_file.h"
#include "params/text_fault.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

void requireFinite(const std::optional<Measurement>& m)
{
    if (m && (!std::isfinite(m->value) || !std::isfinite(m->sigma) || m->sigma < 0))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = ParseParText(text, "fuzz.par");
    if (const auto* error = std::get_if<ParFileError>(&result)) {
        (void)Describe(*error);
        return 0;
    }
    const ParFile& file = std::get<ParFile>(result);
    const BinarySystem& system = file.system;
    for (const std::string& words : {system.pulsarName, system.binaryModel, system.timeScale})
        if (FindTextFault(words))
            std::abort();
    for (const std::string& note : file.notes)
        if (FindTextFault(note))
            std::abort();
    for (const std::optional<Measurement>& m : system.parameters)
        requireFinite(m);
    const Astrometry& a = system.astrometry;
    for (const std::optional<Measurement>& m : {a.parallax, a.distance})
        requireFinite(m);
    if (a.properMotion) {
        requireFinite(a.properMotion->longitude);
        requireFinite(a.properMotion->latitude);
    }
    if (a.position)
        for (const long double x : {a.position->longitude, a.position->latitude, a.position->longitudeSigma,
                                    a.position->latitudeSigma})
            if (!std::isfinite(x) || std::fabs(x) > 1e30L)
                std::abort();
    return 0;
}
