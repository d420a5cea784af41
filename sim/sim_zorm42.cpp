/*
 * Builds the device's parts and gives tests direct access to EEPROM area 0, the pressure and the
 * outputs, along with read-only views of the wire, the ports, the sensor firmware and the
 * bootloader. Each call that changes what the outputs depend on first advances the outputs to the
 * clock's present time, so the old state rules up to that moment.
 */
#include "sim_zorm42.h"

#include "sim_parts.h"

#include "clock/clock.h"

#include <algorithm>

namespace sim {


// parts_ can refer to profile_ and faults_ because both are declared, and therefore initialised,
// before it.
SimZorm42::SimZorm42(IClock& clock, SimProfile profile)
    : clock_(clock), profile_(std::move(profile)), parts_(std::make_unique<Parts>(profile_, faults_)),
      wire_(std::make_unique<Wire>())
{
    // Starts the outputs' timeline at construction, so switch and reset delays count from here.
    parts_->outputs.AdvanceTo(clock_.NowUs());
}

SimZorm42::~SimZorm42() = default;

// --- Memory ----------------------------------------------------------------

std::vector<std::uint8_t> SimZorm42::ReadEeprom(std::uint16_t address, std::size_t count) const
{
    std::vector<std::uint8_t> out;
    // Reading stops at the end of area 0, so the result can be shorter than count; in the 512-byte
    // area, address 0x1FE with count 4 gives 2 bytes.
    for (std::size_t i = 0; i < count && address + i < layout::kArea0Size; ++i)
        out.push_back(parts_->eeprom.Area0()[address + i]);
    return out;
}

void SimZorm42::WriteEeprom(std::uint16_t address, const std::vector<std::uint8_t>& bytes)
{
    // Advancing first lets the old bytes rule the outputs up to now, since a write may change a
    // settings block.
    parts_->outputs.AdvanceTo(clock_.NowUs());
    for (std::size_t i = 0; i < bytes.size() && address + i < layout::kArea0Size; ++i)
        parts_->eeprom.Area0()[address + i] = bytes[i];
}

std::array<std::uint8_t, 11> SimZorm42::Block(std::uint16_t address) const
{
    std::array<std::uint8_t, 11> block{};
    // Positions past the end of area 0 stay 0xFF, as erased bytes read.
    block.fill(0xFF);
    for (std::size_t i = 0; i < block.size() && address + i < layout::kArea0Size; ++i)
        block[i] = parts_->eeprom.Area0()[address + i];
    return block;
}

SimOutputSettings SimZorm42::CurrentSettings(int output) const
{
    return parts_->eeprom.Settings(EepromImage::CurrentBlock(output));
}

bool SimZorm42::EepromChecksumValid() const { return parts_->eeprom.ChecksumValid(); }

// --- Pressure and outputs --------------------------------------------------

void SimZorm42::HoldPressure(std::uint16_t raw)
{
    parts_->outputs.AdvanceTo(clock_.NowUs());  // the old pressure rules up to now
    parts_->pressure.Hold(raw);
}

std::uint8_t SimZorm42::OutputStatesNow()
{
    parts_->outputs.AdvanceTo(clock_.NowUs());
    return parts_->outputs.StateByte();
}

// --- Inspection --------------------------------------------------------------

bool SimZorm42::Dtr() const { return wire_->dtr; }
std::int64_t SimZorm42::LineBusyUs() const { return wire_->BusyUs(); }
bool SimZorm42::AdapterOpen() const
{
    // Only a port on the sensor's adapter counts; extra adapters and closed or dead handles do
    // not.
    return std::any_of(ports_.begin(), ports_.end(),
                       [](const auto& p) { return p->sensorAttached && p->open && !p->dead; });
}
int SimZorm42::AnsweredVersionProbes() const { return parts_->sensor.AnsweredProbes(); }
bool SimZorm42::InBootloader() const { return parts_->bootloader.Active(); }
const std::vector<std::uint8_t>& SimZorm42::ProgrammedImage() const { return parts_->bootloader.Image(); }
bool SimZorm42::ImageComplete() const { return parts_->bootloader.ImageComplete(); }
int SimZorm42::BlocksAcknowledged() const { return parts_->bootloader.BlocksAcknowledged(); }
int SimZorm42::CrcChecks() const { return parts_->bootloader.CrcChecks(); }
int SimZorm42::CrcMatches() const { return parts_->bootloader.CrcMatches(); }

} // namespace sim
