#pragma once
// The sensor's application firmware: frames requests out of the bytes it
// hears and answers the eight commands (see sim_zorm42.h for the frames and
// status bytes).
#include "eeprom_image.h"
#include "reply.h"
#include "sim_faults.h"
#include "sim_profile.h"
#include "switch_outputs.h"

#include <cstdint>
#include <vector>

namespace sim {

namespace sensor_status {
constexpr std::uint8_t kUnsupported = 0x01;
constexpr std::uint8_t kBadChecksum = 0x02;
constexpr std::uint8_t kOutOfArea = 0x03;
constexpr std::uint8_t kBadOutput = 0x04;
constexpr std::uint8_t kValueRefused = 0x05;
constexpr std::uint8_t kDelayRefused = 0x06;
} // namespace sensor_status

constexpr std::uint8_t kHeaderAck = 0x06;
constexpr std::uint8_t kHeaderNak = 0x15;

class SensorFirmware {
public:
    SensorFirmware(const SimProfile& profile, const SimFaults& faults, EepromImage& eeprom,
                   SwitchOutputs& outputs, const PressureModel& pressure);

    void PowerDown();                    // supply off or reset held
    void Start(std::int64_t releasedUs); // reset released: answers after the wake-up time
    bool AwakeAt(std::int64_t timeUs) const { return awakeFromUs_ >= 0 && timeUs >= awakeFromUs_; }

    // One byte heard at the given time; a reply when it completed a request.
    MaybeReply OnByte(std::uint8_t byte, std::int64_t timeUs);

    int AnsweredProbes() const { return answeredProbes_; }

private:
    static int RequestLength(std::uint8_t command);
    MaybeReply Handle(const std::vector<std::uint8_t>& request, std::int64_t timeUs);
    std::uint8_t CheckSettings(const std::vector<std::uint8_t>& request) const;
    static std::vector<std::uint8_t> Frame(std::uint8_t header, const std::vector<std::uint8_t>& data,
                                           std::uint8_t status);

    const SimProfile& profile_;
    const SimFaults& faults_;
    EepromImage& eeprom_;
    SwitchOutputs& outputs_;
    const PressureModel& pressure_;

    std::int64_t awakeFromUs_ = -1;
    std::vector<std::uint8_t> frame_;
    std::int64_t lastByteUs_ = 0;
    int answeredProbes_ = 0;
};

} // namespace sim
