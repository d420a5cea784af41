#pragma once
// A D2XX table that reports every call of another one before handing back
// its result: the call, its arguments, the status, and every byte written
// and read in hex. It wraps whichever provider serves, so the trace has the
// same form through the vendor library, libftdi1 and the simulator.
#include "d2xx_table.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class IClock;

// `line` gets one line of text per call (without a line end) and the clock's
// time of the call's end.
using TraceSink = std::function<void(std::int64_t timeUs, const std::string& line)>;

std::shared_ptr<d2xx::D2xxTable> TraceD2xxTable(std::shared_ptr<const d2xx::D2xxTable> inner, IClock& clock,
                                                TraceSink sink);

// The name of a D2XX status ("FT_OK", "FT_IO_ERROR", ... or the number).
std::string StatusName(d2xx::FT_STATUS status);
