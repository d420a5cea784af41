// The firmware update through the bootloader, with its log as data.
#include "session/core/sensor_session.h"

#include "clock/clock.h"
#include "firmware/core/revision_text.h"
#include "session/core/firmware_file.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kFirstBaud = 1200;
constexpr std::uint32_t kSecondBaud = 4800;
constexpr int kPermille = 1000;

// Reaching the bootloader: at 1200 baud, and only when the adapter opened
// but nothing answered, once more at 4800 baud.
std::uint16_t EnterBootloader(CFlashloader& flashloader, const AdapterSelector& adapter, IClock& clock,
                              const FirmwareObserver& observer)
{
    // A failure to open at 1200 baud returns at once; only an adapter that opened but whose
    // bootloader entry failed gets the second try at 4800 baud.
    std::uint16_t rc = flashloader.Open(adapter, kFirstBaud);
    if (rc != flash_code::Ok) {
        observer.log({Str(5270)});
        return rc;
    }
    rc = flashloader.EnterBootloader(0);
    if (rc == flash_code::Ok)
        return rc;
    // The failed attempt is left and 100 ms pass before the adapter is opened again at the higher
    // rate.
    flashloader.LeaveBootloader();
    clock.SleepMs(100);
    rc = flashloader.Open(adapter, kSecondBaud);
    if (rc != flash_code::Ok) {
        observer.log({Str(5270)});
        return rc;
    }
    return flashloader.EnterBootloader(0);
}

Message ProgramResultText(std::uint16_t rc, std::size_t imageSize, std::uint32_t flashSize)
{
    switch (rc) {
    case flash_code::ImageTooLarge:
        return {Str(5743), Lit(std::to_string(imageSize)), Str(5744), Lit(std::to_string(flashSize)), Str(5745)};
    case flash_code::Ok: return {Str(5310), Product(), Str(5281)};
    case flash_code::NotAcknowledged: return {Str(5330)};
    case flash_code::CrcMismatch: return {Str(5320)};
    case flash_code::FileUnreadable: return {Str(5340)};
    default: return {Str(5350)};
    }
}

} // namespace

std::uint16_t SensorSession::UpdateFirmware(const std::string& hexFile, const FirmwareObserver& given)
{
    // The observer is copied so each missing callback can be replaced by a no-op; every later call
    // then runs without a check.
    FirmwareObserver observer = given;
    if (!observer.log)
        observer.log = [](const Message&) {};
    if (!observer.progress)
        observer.progress = [](int) {};
    if (!observer.step)
        observer.step = [] {};

    // An open session is ended before the flashloader opens the adapter.
    if (connected_)
        End();

    // The file is read and checked whole before the adapter is opened; a file
    // that fails ends the update here. One that cannot be opened at all is
    // reported where the programming would begin.
    const HexCheck file = CheckHexFile(hexFile);
    if (file.opened && !file.Passed()) {
        observer.log(FirmwareFileFaultText(file));
        observer.log({Str(5340)});
        observer.log({Str(5360)});
        return flash_code::FileUnreadable;
    }

    std::uint16_t rc = EnterBootloader(flashloader_, adapter_, clock_, observer);
    bool ok = rc == flash_code::Ok;
    if (ok)
        observer.log({Str(5280), Product(), Str(5281)});
    else
        observer.log({Str(5290), Product(), Str(5291)});
    // step is called after each stage whether it succeeded or not.
    observer.step();

    if (ok) {
        // The part name is read but not shown.
        std::string partName;
        rc = flashloader_.ReadBootloaderInfo(partName);
        if (rc == flash_code::Ok) {
            observer.log({Str(5550), Lit(BootloaderRevisionText(flashloader_.BootloaderRevision())), Lit("\n")});
        } else {
            observer.log({Str(5230), Product(), Lit(".\n")});
            // Clearing ok skips programming, while rc keeps the info-read code, which is what the
            // update returns.
            ok = false;
        }
    }
    observer.step();
    clock_.SleepMs(100);

    if (ok) {
        observer.log({Str(5300), Product(), Str(5301)});
        observer.step();
        const auto progress = [&observer](std::uint64_t done, std::uint64_t total) {
            // Progress is in permille, done*1000/total capped at 1000, with total 0 counted as
            // complete; 3000 of 12000 bytes gives 250.
            const std::uint64_t steps = total == 0 ? kPermille : done * kPermille / total;
            observer.progress(static_cast<int>(std::min<std::uint64_t>(steps, kPermille)));
            observer.step();
        };
        // A file that could not be opened reaches here: the bootloader has been entered, and the
        // unreadable-file code is reported in place of programming.
        rc = file.opened ? flashloader_.ProgramImage(file.image.bytes, progress) : flash_code::FileUnreadable;
        clock_.SleepMs(500);
        // Full progress is reported explicitly only on success; a failed run leaves the bar where
        // the last callback put it.
        if (rc == flash_code::Ok)
            observer.progress(kPermille);
        observer.log(ProgramResultText(rc, file.image.bytes.size(), flashloader_.FlashSize()));
    }

    observer.step();
    // The bootloader is left on every path, including when entering it failed, and the same
    // closing message ends each log.
    flashloader_.LeaveBootloader();
    observer.log({Str(5360)});
    // rc is the last code obtained: from entering the bootloader, reading its info, or
    // programming.
    return rc;
}
