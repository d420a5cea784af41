#pragma once
// A simulated sensor on virtual time with the sensor protocol on top of it.
#include "clock/clock.h"
#include "protocol/Comds.h"
#include "sim/sim_provider.h"
#include "sim/sim_zorm42.h"

#include <memory>

struct SimRig {
    explicit SimRig(sim::SimProfile profile = {})
        : device(std::make_shared<sim::SimZorm42>(clock, std::move(profile))),
          table(sim::MakeSimulatedTable(device)),
          comDs(table, clock)
    {
    }

    // Open and connect as the main window does; returns the Connect result.
    std::uint16_t OpenAndConnect(int type = 1)
    {
        if (const std::uint16_t r = comDs.Open("Setup_Interface", 1200, 2); r != 0)
            return r;
        outputType = type;
        return comDs.Connect(0, outputType, version, extension);
    }

    VirtualClock clock{1'000'000};
    std::shared_ptr<sim::SimZorm42> device;
    std::shared_ptr<d2xx::D2xxTable> table;
    CComDs comDs;
    int outputType = 1;
    std::uint16_t version = 0;
    std::uint8_t extension = 0;
};
