#pragma once
// Which setup adapter to open: the first one with the device description
// (the usual way, "Setup_Interface"), or the one with an FTDI serial number,
// so a station with several adapters can drive each on its own.
#include <string>
#include <utility>

struct AdapterSelector {
    enum class Key { Description, Serial };

    // A plain text selects by description, as every opener did before
    // serial numbers were offered.
    AdapterSelector(const char* description) : text(description) {}
    AdapterSelector(std::string description) : text(std::move(description)) {}

    static AdapterSelector BySerial(std::string serial)
    {
        AdapterSelector s(std::move(serial));
        s.key = Key::Serial;
        return s;
    }

    Key key = Key::Description;
    std::string text;
};
