// The sensor session against a line that answers anything: connect with the
// identity reads and their decoding, live status, reading both outputs, a
// write with its read-back, a factory reset.
#include "clock/clock.h"
#include "fuzz_line.h"
#include "session/core/sensor_session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzLine line(data, size);
    VirtualClock clock;
    SensorSession session(line.Table(), clock);
    if (session.Connect().ok()) {
        session.ReadLive();
        for (const OutputIndex o : kOutputs)
            session.ReadOutput(o);
        session.WriteOutput(OutputIndex::First(), {"5.0", "4.5", "2000", "100", "1", 1});
        session.FactoryReset(OutputIndex::Second());
        session.End();
    }
    session.Close();
    return 0;
}
