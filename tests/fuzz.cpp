// libFuzzer target: any bytes, through decoding and parsing. Run it with scripts/fuzz.

#include "app/encoding.hpp"
#include "parser/basic_parser.hpp"
#include "status/parser_status.hpp"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quellmark;
    ParserStatus status;
    status.addRange(900, 909, RangeType::Play);
    status.addRange(910, 919, RangeType::Talk);
    status.addRange(920, 929, RangeType::Hex);
    status.addRange(930, 939, RangeType::Digit);

    BasicParser().parse(cp932ToWide({reinterpret_cast<const char*>(data), size}), status, false);

    for (const ErrorInfo& error : status.errors)
        wideToCp932(error.message);
    // Both flags must be down after any input; abort makes libFuzzer record one left set as a
    // crash.
    if (status.inPlayStatement || status.inTalkStatement)
        std::abort();
    return 0;
}
