// Feeds orbelin-chart's option parser and output naming with arbitrary
// command lines: the input's bytes split at NUL into arguments, as the
// kernel hands them over. Nothing may crash, hang, leak or misbehave; no
// file is written, since parsing never writes. A request it gives holds a
// title that passes the rule for incoming text, and numbers within the limits
// every number obeys.
#include "cli/chart_options.h"
#include "files/output_paths.h"
#include "reports/raw_arguments.h"
#include "params/number_limits.h"
#include "params/text_fault.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QStringList arguments{QStringLiteral("orbelin-chart")};
    std::string argument;
    for (std::size_t i = 0; i <= size; ++i) {
        if (i == size || data[i] == 0) {
            arguments << DecodeArgument(argument);
            argument.clear();
        } else {
            argument += static_cast<char>(data[i]);
        }
    }
    const ParsedOptions parsed = ParseChartOptions(arguments);
    if (parsed.request.has_value() != (parsed.exitCode == ExitDone && parsed.message.isEmpty()))
        std::abort();
    if (!parsed.request)
        return 0;
    const ChartRequest& request = *parsed.request;
    if (request.title && FindTextFault(EncodeArgument(*request.title)))
        std::abort();
    for (const std::optional<Measurement>& m : {request.massRatio, request.kinematic.distance})
        if (m && (ValueFault(m->value) || UncertaintyFault(m->sigma)))
            std::abort();
    for (const QuantityFacts& facts : Quantities)
        if (ValueFault(ValueOf(request.values, facts.id)) || UncertaintyFault(ValueOf(request.sigmas, facts.id)))
            std::abort();
    for (const std::string& path : {parsed.request->pointsPath, parsed.request->imagePath}) {
        if (path.empty())
            continue;
        // Byte-exact round trip of the file name, and a temporary name of
        // fixed length beside it.
        const std::string folder = FolderOf(path);
        if (HiddenNameIn(folder).size() != folder.size() + 16)
            std::abort();
        (void)PlaceOf(path);
    }
    return 0;
}
