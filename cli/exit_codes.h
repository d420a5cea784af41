#pragma once
// The exit codes of zorm42, as documented in the README. A line control
// system tells the outcomes apart by them alone.
enum ExitCode : int {
    kExitOk = 0,            // success
    kExitDevice = 1,        // the adapter or the sensor failed
    kExitUsage = 2,         // the command line was not understood
    kExitRefused = 3,       // values refused by a check, nothing written
    kExitDiffers = 4,       // written, but reading back showed other values
};
