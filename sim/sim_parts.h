#pragma once
// The inside of a SimZorm42: its parts and its open handles.
#include "bootloader.h"
#include "eeprom_image.h"
#include "sensor_firmware.h"
#include "sim_zorm42.h"
#include "switch_outputs.h"
#include "wire.h"

#include <memory>

namespace sim {

// The parts of the sensor behind the public interface; a production line
// swaps them all when another sensor is put on the adapter.
struct SimZorm42::Parts {
    Parts(const SimProfile& profile, const SimFaults& faults)
        : eeprom(profile), pressure(profile), outputs(eeprom, pressure, OutputCount(profile)),
          sensor(profile, faults, eeprom, outputs, pressure), bootloader(profile, faults)
    {
    }
    EepromImage eeprom;
    PressureModel pressure;
    SwitchOutputs outputs;
    SensorFirmware sensor;
    Bootloader bootloader;
};

// One open handle.
struct SimZorm42::Port {
    Wire* wire = nullptr;
    std::unique_ptr<Wire> ownWire;   // an extra adapter with nothing attached
    bool sensorAttached = false;
    bool open = true;
    bool dead = false;               // saw the adapter unplugged
};

} // namespace sim
