// Placeholder so the public interface links while the device is being built.
#include "sim_zorm42.h"

#include "clock/clock.h"

namespace sim {

class Wire {};
class SensorFirmware {};
class Bootloader {};
struct SimZorm42::Port {};

using namespace d2xx;

SimZorm42::SimZorm42(IClock& clock, SimProfile profile) : clock_(clock), profile_(std::move(profile)) {}
SimZorm42::~SimZorm42() = default;

std::uint8_t SimZorm42::ReadEeprom(std::uint16_t) const { return 0xFF; }
std::vector<std::uint8_t> SimZorm42::ReadEeprom(std::uint16_t, std::size_t count) const { return std::vector<std::uint8_t>(count, 0xFF); }
void SimZorm42::WriteEeprom(std::uint16_t, const std::vector<std::uint8_t>&) {}
std::array<std::uint8_t, 11> SimZorm42::Block(std::uint16_t) const { return {}; }
SimOutputSettings SimZorm42::CurrentSettings(int) const { return {}; }
SimOutputSettings SimZorm42::FactorySettings(int) const { return {}; }
bool SimZorm42::EepromChecksumValid() const { return true; }
std::vector<std::uint8_t> SimZorm42::ReadArea2(std::uint8_t, std::size_t count) const { return std::vector<std::uint8_t>(count, 0xFF); }
std::uint16_t SimZorm42::PressureNow() { return profile_.rawMin; }
void SimZorm42::HoldPressure(std::uint16_t) {}
void SimZorm42::ReleasePressure() {}
std::uint8_t SimZorm42::OutputStatesNow() { return 0; }
LineSettings SimZorm42::Line() const { return {}; }
bool SimZorm42::Dtr() const { return false; }
bool SimZorm42::Rts() const { return false; }
bool SimZorm42::SensorAwake() const { return false; }
bool SimZorm42::AdapterOpen() const { return false; }
bool SimZorm42::InBootloader() const { return false; }
const std::vector<std::uint8_t>& SimZorm42::ProgrammedImage() const { static const std::vector<std::uint8_t> e; return e; }
bool SimZorm42::ImageComplete() const { return false; }
int SimZorm42::BlocksAcknowledged() const { return 0; }
int SimZorm42::CrcChecks() const { return 0; }
int SimZorm42::CrcMatches() const { return 0; }

FT_STATUS SimZorm42::CreateDeviceInfoList(DWORD* n) { if (n) *n = 0; return FT_OK; }
FT_STATUS SimZorm42::GetDeviceInfoList(FT_DEVICE_LIST_INFO_NODE*, DWORD* n) { if (n) *n = 0; return FT_OK; }
FT_STATUS SimZorm42::OpenEx(void*, DWORD, FT_HANDLE*) { return FT_DEVICE_NOT_FOUND; }
FT_STATUS SimZorm42::ResetDevice(FT_HANDLE) { return FT_INVALID_HANDLE; }
FT_STATUS SimZorm42::SetBaudRate(FT_HANDLE, ULONG) { return FT_INVALID_HANDLE; }
FT_STATUS SimZorm42::SetDataCharacteristics(FT_HANDLE, UCHAR, UCHAR, UCHAR) { return FT_INVALID_HANDLE; }
FT_STATUS SimZorm42::SetTimeouts(FT_HANDLE, ULONG, ULONG) { return FT_INVALID_HANDLE; }
FT_STATUS SimZorm42::GetStatus(FT_HANDLE, DWORD*, DWORD*, DWORD*) { return FT_INVALID_HANDLE; }
FT_STATUS SimZorm42::Read(FT_HANDLE, void*, DWORD, DWORD*) { return FT_INVALID_HANDLE; }
FT_STATUS SimZorm42::Write(FT_HANDLE, const void*, DWORD, DWORD*) { return FT_INVALID_HANDLE; }
FT_STATUS SimZorm42::SetDtr(FT_HANDLE) { return FT_INVALID_HANDLE; }
FT_STATUS SimZorm42::ClrDtr(FT_HANDLE) { return FT_INVALID_HANDLE; }
FT_STATUS SimZorm42::SetRts(FT_HANDLE) { return FT_INVALID_HANDLE; }
FT_STATUS SimZorm42::ClrRts(FT_HANDLE) { return FT_INVALID_HANDLE; }
FT_STATUS SimZorm42::SetBitMode(FT_HANDLE, UCHAR, UCHAR) { return FT_INVALID_HANDLE; }
FT_STATUS SimZorm42::Close(FT_HANDLE) { return FT_INVALID_HANDLE; }

SimZorm42::Port* SimZorm42::LivePort(FT_HANDLE) { return nullptr; }
void SimZorm42::DeliverChunk(Port&, const std::uint8_t*, std::size_t) {}

} // namespace sim
