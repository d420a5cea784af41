#pragma once
// The live trend's memory: the samples of the 300 ms live status, in bar,
// for at most one hour, in a ring of fixed size, with the moments the
// connection ended. Plain C++, so it can be tested without a window.
#include "session/core/pressure.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TrendSample {
    std::int64_t timeUs = 0;
    std::optional<double> pressureBar;  // empty when it could not be computed
    bool withStates = false;            // the sensor reported its output states
    std::uint8_t states = 0;            // low nibble output 1, high nibble output 2
};

class CTrendBuffer {
public:
    static constexpr std::int64_t kHourUs = 3600LL * 1000 * 1000;
    // One hour of samples at the live status's 300 ms.
    static constexpr std::size_t kCapacity = 12000;

    // Samples must come in time order; older ones are ignored.
    void Add(const TrendSample& sample);
    // The connection ended at this moment; the trace before it stays.
    void MarkDisconnected(std::int64_t timeUs);
    void Clear();

    std::size_t Size() const { return count_; }
    std::optional<std::int64_t> LatestUs() const;
    // The samples with fromUs <= time <= toUs, oldest first.
    std::vector<TrendSample> Between(std::int64_t fromUs, std::int64_t toUs) const;
    // The moments the connection ended, oldest first, as far back as the samples go.
    const std::vector<std::int64_t>& Disconnections() const { return disconnections_; }

private:
    const TrendSample& At(std::size_t i) const;  // 0 = oldest
    void DropOlderThan(std::int64_t timeUs);

    std::vector<TrendSample> ring_ = std::vector<TrendSample>(kCapacity);
    std::size_t first_ = 0;
    std::size_t count_ = 0;
    std::vector<std::int64_t> disconnections_;
};

// The shown samples as CSV: a header line, then one line per sample with the
// seconds since `originUs` (one decimal), the pressure in the unit asked for
// (`decimals` places, empty when unknown) and both output states ("ON",
// "OFF", empty when not reported or not available). Fields are separated by
// ";" and use "." as the decimal point; lines end in "\r\n".
struct TrendCsvColumns {
    std::string time, pressure, output1, output2;
};
std::string TrendCsv(const std::vector<TrendSample>& samples, std::int64_t originUs, UnitConversion fromBar,
                     int decimals, const TrendCsvColumns& header);
