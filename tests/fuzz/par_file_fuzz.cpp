// Any bytes given to the timing-file reader must give a system or an error:
// never a crash, a hang or a leak.
#include "params/par_file.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = ParseParText(text, "fuzz.par");
    if (const auto* error = std::get_if<ParFileError>(&result))
        (void)Describe(*error);
    return 0;
}
