/*
 * Runs a bootloader host (CFlashloader) against a simulated sensor on a virtual clock and checks
 * what goes over the wire: the handshake used to enter the bootloader, the info and CRC-check
 * commands, and the programming blocks. The Rig builds the sensor, the table that connects the
 * two, and the host; Chunks and Blocks read back the sensor's write log, one entry per write.
 * Several tests copy the rig's table and replace Write or ClrDtr to garble, corrupt or throw on
 * the line. Hex-file tests check that any rejected file sends nothing at all, and that an accepted
 * file arrives byte for byte and ends with the closing sequence.
 */
#include "firmware/core/Flashloader.h"
#include "firmware/core/part_names.h"
#include "firmware/core/revision_text.h"

#include "clock/clock.h"
#include "hex_test_files.h"
#include "sim/sim_provider.h"
#include "sim/sim_zorm42.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

using hextest::Bytes;

namespace {

// The exact write that the entry tests count in the sensor's write log.
const Bytes kHandshake = {0x52, 0x37, 0x54, 0x21, 0xFF};

// A simulated sensor on virtual time and a bootloader host talking to it.
struct Rig {
    // Members are initialized in declaration order, so `clock` has to be declared before `device`,
    // and `device` before `table` and `loader`, which are built from them.
    explicit Rig(sim::SimProfile profile = {})
        : device(std::make_shared<sim::SimZorm42>(clock, std::move(profile))),
          table(sim::MakeSimulatedTable(device)),
          loader(table, clock)
    {
    }

    // Opens at the given speed and enters the bootloader (mode 0).
    std::uint16_t Enter(std::uint32_t baud = 1200, int mode = 0)
    {
        // Opens by description, so the adapter is the first device listed as "Setup_Interface".
        const std::uint16_t open = loader.Open("Setup_Interface", baud);
        if (open != 0)
            return open;
        return loader.EnterBootloader(mode);
    }

    // Each write that reached the sensor, in order, as a separate byte vector.
    std::vector<Bytes> Chunks() const
    {
        std::vector<Bytes> chunks;
        for (const auto& c : device->WriteLog())
            chunks.push_back(c.bytes);
        return chunks;
    }

    // Every write that carried firmware data (from A5 04 up to A5 80).
    std::vector<Bytes> Blocks() const
    {
        std::vector<Bytes> blocks;
        bool inProgram = false;
        for (const Bytes& c : Chunks()) {
            if (c.size() >= 2 && c[0] == 0xA5 && c[1] == 0x04)
                inProgram = true;
            if (inProgram)
                blocks.push_back(c);
            if (inProgram && c.size() >= 2 && c[c.size() - 2] == 0xA5 && c.back() == 0x80)
                inProgram = false;
        }
        return blocks;
    }

    VirtualClock clock;
    std::shared_ptr<sim::SimZorm42> device;
    std::shared_ptr<d2xx::D2xxTable> table;
    CFlashloader loader;
};

// Folds Crc16ArcStep over the bytes, starting from 0, so the expected CRC is computed with the
// same step the host uses.
std::uint16_t Crc(const Bytes& bytes)
{
    std::uint16_t crc = 0;
    for (const std::uint8_t b : bytes)
        crc = CFlashloader::Crc16ArcStep(crc, b);
    return crc;
}

// Data without bytes that need escaping, so wire lengths are easy to predict.
Bytes Plain(std::size_t count, std::uint8_t start)
{
    // The values cycle through 0x20 to 0x7F, so none is 0xA5 or 0x13, the two values the escape
    // test shows being escaped.
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>(0x20 + (start + i) % 0x60);
    return bytes;
}

// Counts the entries of /proc/self/fd. The directory iterator holds a descriptor of its own, but
// every call counts it the same way. If the directory cannot be read, counting stops and both
// counts are equal.
std::size_t OpenFileCount()
{
    std::error_code ec;
    std::size_t n = 0;
    for (auto it = std::filesystem::directory_iterator("/proc/self/fd", ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        ++n;
    return n;
}

} // namespace

TEST(FlashloaderCrc, IsCrc16Arc)
{
    const std::string digits = "123456789";
    // 0xBB3D is the published check value of CRC-16/ARC for the ASCII digits 1 to 9.
    EXPECT_EQ(Crc(Bytes(digits.begin(), digits.end())), 0xBB3D);
    // Running a value through its own CRC, low byte first, gives 0: the
    // property that brings both registers back to 0 after each check.
    const std::uint16_t crc = Crc({0xA5, 0x06});
    // Appending the CRC of A5 06 to those bytes, low byte first, makes the CRC come out 0; the
    // CRC-check test expects exactly these two bytes on the wire.
    EXPECT_EQ(Crc({0xA5, 0x06, static_cast<std::uint8_t>(crc & 0xFF), static_cast<std::uint8_t>(crc >> 8)}), 0);
}

TEST(FlashloaderPartNames, LooksUpTheWholeSignature)
{
    // The not-found entries differ from listed signatures only in the low byte or in the top byte,
    // which shows that the lookup compares all 24 bits.
    const std::pair<std::uint32_t, const char*> cases[] = {
        {0x1E9001, "AT90S1200"},    {0x1E9303, "AT90S4434/8535"}, {0x1E9307, "ATMega 8"},
        {0x1E9405, "ATmega169(P)"}, {0x1E956E, "ATmega3250P"},    {0x1E9682, "AT90USB646/7"},
        {0x1E9802, "ATmega2561"},   {0x1E9803, "devicename not found!"},
        {0x1F9502, "devicename not found!"}, {0x000000, "devicename not found!"},
    };
    for (const auto& [signature, name] : cases)
        EXPECT_EQ(PartNameForSignature(signature), name) << std::hex << signature;
}

TEST(FlashloaderEnter, OutputTypesSpeedsAndModes)
{
    struct Case {
        const char* what;
        std::uint32_t baud;
        int mode;
        bool onlyType2, only4800, silent;
        std::uint16_t result;
        // The number of exact handshake writes the sensor should have received, including any it
        // ignored.
        std::size_t handshakes;
    } cases[] = {
        {"plain", 1200, 0, false, false, false, 0, 1},
        {"type 2 only, automatic", 1200, 0, true, false, false, 0, 11},
        {"type 2 only, mode 1", 1200, 1, true, false, false, 246, 10},
        {"type 2 only, mode 2", 1200, 2, true, false, false, 0, 1},
        {"4800 only, at 1200", 1200, 0, false, true, false, 246, 20},
        {"4800 only, at 4800", 4800, 0, false, true, false, 0, 1},
        {"no bootloader", 1200, 0, false, false, true, 246, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        // Each fault flag changes how the simulated bootloader responds to entry: it answers only
        // one output type, only at 4800 baud, or not at all.
        rig.device->Faults().bootOnlyType2 = c.onlyType2;
        rig.device->Faults().bootOnly4800 = c.only4800;
        rig.device->Faults().bootSilent = c.silent;
        EXPECT_EQ(rig.Enter(c.baud, c.mode), c.result);
        const auto chunks = rig.Chunks();
        EXPECT_EQ(static_cast<std::size_t>(std::count(chunks.begin(), chunks.end(), kHandshake)), c.handshakes);
        EXPECT_EQ(rig.device->InBootloader(), c.result == 0);
        if (c.result == 0) {
            // Handshakes the bootloader did not hear count in our CRC only, so
            // the probe check may differ; it still brings both registers to 0.
            EXPECT_EQ(rig.device->CrcChecks(), 1);
            // With a single handshake both sides have seen the same bytes, so the sensor's CRC
            // matches ours; after retries only our CRC includes the unheard handshakes.
            EXPECT_EQ(rig.device->CrcMatches(), c.handshakes == 1 ? 1 : 0);
            EXPECT_EQ(rig.loader.CrcRegister(), 0);
            EXPECT_EQ(rig.loader.CheckCrc(), crc_check::Match);
        }
        // Called in every case, including failed ones, to restore the line before the next case's
        // rig is built.
        rig.loader.LeaveBootloader();
    }
}

TEST(FlashloaderEnter, WithoutAdapterNothingIsReached)
{
    Rig rig;
    rig.device->Faults().noAdapter = true;
    // With no adapter listed, Open fails; EnterBootloader then sends nothing and LeaveBootloader
    // still returns 0.
    EXPECT_EQ(rig.loader.Open("Setup_Interface", 1200), adapter_code::NotListed);
    EXPECT_EQ(rig.loader.EnterBootloader(0), flash_code::NotSent);
    EXPECT_EQ(rig.loader.LeaveBootloader(), 0);

    // A loader that never called Open behaves the same way.
    CFlashloader neverOpened(rig.table, rig.clock);
    EXPECT_EQ(neverOpened.EnterBootloader(0), flash_code::NotSent);
    EXPECT_EQ(neverOpened.LeaveBootloader(), 0);
}

TEST(FlashloaderEnter, HandshakeWithoutConfirmationIsNotEntered)
{
    // The confirmation byte is lost on the line: the handshake was answered,
    // but 0xAA never follows.
    Rig rig;
    auto lossy = std::make_shared<d2xx::D2xxTable>(*rig.table);
    // Copies the original Write function into the capture, so the wrapper still reaches the
    // sensor. Only a single-byte write of 0xA5 is replaced by 0x00; every other write passes
    // through unchanged.
    lossy->Write = [inner = rig.table->Write](d2xx::FT_HANDLE h, const void* buffer, d2xx::DWORD n,
                                              d2xx::DWORD* written) {
        const std::uint8_t garbled = 0x00;
        if (n == 1 && *static_cast<const std::uint8_t*>(buffer) == 0xA5)
            return inner(h, &garbled, n, written);
        return inner(h, buffer, n, written);
    };
    CFlashloader loader(lossy, rig.clock);
    ASSERT_EQ(loader.Open("Setup_Interface", 1200), 0);
    EXPECT_EQ(loader.EnterBootloader(0), flash_code::NotSent);
    EXPECT_FALSE(rig.device->InBootloader());
    loader.LeaveBootloader();
}

TEST(FlashloaderEnter, ThrowingProviderIsAFailedCallNotACrash)
{
    Rig rig;
    auto throwing = std::make_shared<d2xx::D2xxTable>(*rig.table);
    // The exception is thrown from inside the table, and the loader must turn it into a failed
    // call: EnterBootloader reports NotSent, and LeaveBootloader returns 0 even though ClrDtr
    // throws.
    throwing->Write = [](d2xx::FT_HANDLE, const void*, d2xx::DWORD, d2xx::DWORD*) -> d2xx::FT_STATUS {
        throw std::runtime_error("provider failed");
    };
    throwing->ClrDtr = [](d2xx::FT_HANDLE) -> d2xx::FT_STATUS { throw std::runtime_error("provider failed"); };
    CFlashloader loader(throwing, rig.clock);
    ASSERT_EQ(loader.Open("Setup_Interface", 1200), 0);
    EXPECT_EQ(loader.EnterBootloader(0), flash_code::NotSent);
    EXPECT_EQ(loader.LeaveBootloader(), 0);
}

TEST(FlashloaderInfo, RevisionSignatureAndPartName)
{
    struct Case {
        std::uint32_t signature;
        const char* name;
    } cases[] = {{0x1E9502, "ATmega32"}, {0x1E9381, "AT90PWMx(B)"}, {0x1E9999, "devicename not found!"}};
    for (const Case& c : cases) {
        sim::SimProfile profile;
        profile.bootRevision = 0x1234;
        profile.bootSignature = c.signature;
        Rig rig(profile);
        ASSERT_EQ(rig.Enter(), 0);
        // Clearing the log after entry leaves only the writes made by ReadBootloaderInfo, so their
        // order can be checked from index 0.
        rig.device->ClearWriteLog();
        std::string name;
        EXPECT_EQ(rig.loader.ReadBootloaderInfo(name), 0);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(rig.loader.BootloaderRevision(), 0x1234);
        EXPECT_EQ(rig.loader.DeviceSignature(), c.signature);
        const auto chunks = rig.Chunks();
        ASSERT_GE(chunks.size(), 4u);
        EXPECT_EQ(chunks[0], (Bytes{0xA5, 0x00}));
        EXPECT_EQ(chunks[1], (Bytes{0xA5, 0x01}));
        EXPECT_EQ(chunks[2], (Bytes{0xA5, 0x03}));
        EXPECT_EQ(chunks[3], (Bytes{0xA5, 0x02}));
    }
}

TEST(FlashloaderCheckCrc, SecondCheckCoversOnlyItsOwnCommand)
{
    Rig rig;
    ASSERT_EQ(rig.Enter(), 0);
    EXPECT_EQ(rig.loader.CheckCrc(), crc_check::Match);
    EXPECT_EQ(rig.loader.CrcRegister(), 0);
    EXPECT_EQ(rig.loader.CheckCrc(), crc_check::Match);
    // Once the register is 0 again, the second check's CRC covers only its own A5 06, so the last
    // write is that CRC, low byte first.
    const std::uint16_t crc = Crc({0xA5, 0x06});
    EXPECT_EQ(rig.Chunks().back(), (Bytes{static_cast<std::uint8_t>(crc & 0xFF), static_cast<std::uint8_t>(crc >> 8)}));
    EXPECT_EQ(rig.loader.CrcRegister(), 0);
}

TEST(FlashloaderCheckCrc, BootloaderWithoutCrcCommand)
{
    Rig rig;
    // The bootloader does not support the CRC command, so a whole programming run must end in
    // CrcMismatch.
    rig.device->Faults().bootNoCrcCommand = true;
    ASSERT_EQ(rig.Enter(), 0);  // the probe check's answer does not matter
    EXPECT_EQ(rig.loader.CheckCrc(), crc_check::NoCrcCommand);

    hextest::TempDir dir;
    EXPECT_EQ(rig.loader.ProgramHexFile(dir.Write("a.hex", hextest::HexFile(Plain(40, 0)))), flash_code::CrcMismatch);
    // A failed run must not end with A5 05, the last write of the closing sequence.
    EXPECT_NE(rig.Chunks().back(), (Bytes{0xA5, 0x05}));  // no closing sequence after a failure
}

class FlashloaderProgram : public ::testing::Test {
protected:
    // Every test in this fixture starts inside the bootloader; if entry fails, the test stops
    // here.
    void SetUp() override { ASSERT_EQ(rig.Enter(), 0); }

    std::uint16_t Program(const std::string& content)
    {
        // Writes the content to the same file name each time, replacing the previous content.
        return rig.loader.ProgramHexFile(dir.Write("fw.hex", content));
    }

    // The last three writes: the closing sequence.
    void ExpectClosingSequence()
    {
        const auto chunks = rig.Chunks();
        ASSERT_GE(chunks.size(), 3u);
        EXPECT_EQ(chunks[chunks.size() - 3], (Bytes{0xA5, 0x80}));
        EXPECT_EQ(chunks[chunks.size() - 2], (Bytes{0xA5, 0xA5}));
        EXPECT_EQ(chunks[chunks.size() - 1], (Bytes{0xA5, 0x05}));
    }

    Rig rig;
    hextest::TempDir dir;
};

TEST_F(FlashloaderProgram, FilesWithoutAWholeImageFromZeroAreRefusedBeforeTheEraseGoesOut)
{
    // Each of these once erased the sensor (A5 04 ... A5 80) and was reported
    // a success, or programmed data meant for another address from 0.
    const std::string data = hextest::Record(0, Plain(16, 0));
    const struct {
        const char* what;
        std::string content;
        HexFault fault;
    } cases[] = {
        {"empty file", "", HexFault::NoData},
        {"only the end record", hextest::EndRecord() + "\n", HexFault::NoData},
        {"only blank lines", "\n\n\r\n", HexFault::NoData},
        {"cut before the end record", data + "\n" + hextest::Record(16, Plain(16, 16)) + "\n", HexFault::NoEndRecord},
        {"data from 0x0100", hextest::Record(0x100, Plain(16, 0)) + "\n" + hextest::EndRecord(), HexFault::NotFromZero},
        {"zero-length record first", hextest::Record(0x100, {}) + "\n" + data + "\n" + hextest::EndRecord(),
         HexFault::NotFromZero},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Counted before each case, so equal counts afterwards show that the rejected file caused
        // no write at all.
        const std::size_t before = rig.Chunks().size();
        EXPECT_EQ(Program(c.content), flash_code::FileUnreadable);
        EXPECT_EQ(rig.loader.LastFileCheck().fault, c.fault);
        EXPECT_EQ(rig.Chunks().size(), before) << "nothing sent";
    }
    EXPECT_TRUE(rig.Blocks().empty());
    EXPECT_FALSE(rig.device->ImageComplete());
    // Nor is an empty image sent when it is handed over directly.
    EXPECT_EQ(rig.loader.ProgramImage({}), flash_code::FileUnreadable);
    EXPECT_TRUE(rig.Blocks().empty());
}

TEST_F(FlashloaderProgram, ImageLargerThanTheReportedFlashIsRefused)
{
    std::string part;
    // FlashSize is compared against the value reported by the bootloader, so the info is read
    // first.
    ASSERT_EQ(rig.loader.ReadBootloaderInfo(part), 0);
    ASSERT_EQ(rig.loader.FlashSize(), 0x7000u);  // what the simulated bootloader reports
    // One byte over the limit is refused and nothing is sent; exactly 0x7000 bytes is accepted.
    EXPECT_EQ(rig.loader.ProgramImage(Plain(0x7001, 0)), flash_code::ImageTooLarge);
    EXPECT_TRUE(rig.Blocks().empty());
    EXPECT_EQ(rig.loader.ProgramImage(Plain(0x7000, 0)), 0);
    EXPECT_EQ(rig.device->ProgrammedImage().size(), 0x7000u);
}

TEST_F(FlashloaderProgram, FourFullRecordsThenTheEndRecord)
{
    // 64 bytes make four 16-byte records, and these all go in one block: A5 04 followed by the 64
    // plain bytes, with A5 80 as its own write.
    const Bytes image = Plain(64, 0);
    EXPECT_EQ(Program(hextest::HexFile(image)), 0);
    const auto blocks = rig.Blocks();
    ASSERT_EQ(blocks.size(), 2u);
    Bytes first = {0xA5, 0x04};
    first.insert(first.end(), image.begin(), image.end());
    EXPECT_EQ(blocks[0], first);
    EXPECT_EQ(blocks[1], (Bytes{0xA5, 0x80}));
    EXPECT_EQ(rig.device->ProgrammedImage(), image);
    EXPECT_EQ(rig.device->BlocksAcknowledged(), 2);
    ExpectClosingSequence();
}

TEST_F(FlashloaderProgram, ShortAndAddressRecordsNoLongerCutTheImageShort)
{
    // 64 data bytes, an extended address record, 128 more: all 192 arrive.
    const Bytes image = hextest::RandomBytes(192, 11);
    std::string text;
    for (std::size_t at = 0; at < image.size(); at += 16) {
        // Inserted at offset 64: a type 0x04 record with data 00 00, which is the upper address of
        // 0 and so leaves the offsets unchanged.
        if (at == 64)
            text += hextest::Record(0, {0, 0}, 0x04) + "\n";
        // Records of 5 and 11 bytes where a section ends, as avr-objcopy writes them.
        const Bytes chunk(image.begin() + static_cast<std::ptrdiff_t>(at), image.begin() + static_cast<std::ptrdiff_t>(at + 16));
        // The 16 bytes at offset 96 are written as a 5-byte record at 96 and an 11-byte record at
        // 101; the data stays contiguous.
        if (at == 96) {
            text += hextest::Record(96, Bytes(chunk.begin(), chunk.begin() + 5)) + "\n";
            text += hextest::Record(101, Bytes(chunk.begin() + 5, chunk.end())) + "\n";
        } else {
            text += hextest::Record(static_cast<std::uint16_t>(at), chunk) + "\n";
        }
    }
    EXPECT_EQ(Program(text + hextest::EndRecord() + "\n"), 0);
    EXPECT_EQ(rig.device->ProgrammedImage(), image);
    EXPECT_EQ(rig.device->CrcMatches(), rig.device->CrcChecks());
    ExpectClosingSequence();
}

TEST_F(FlashloaderProgram, SrecCatFileGoesOnTheWireLikeSixteenByteRecords)
{
    const Bytes image = hextest::RandomBytes(1000, 21);
    EXPECT_EQ(Program(hextest::HexFile(image)), 0);
    const auto sixteen = rig.Chunks();

    Rig other;
    ASSERT_EQ(other.Enter(), 0);
    EXPECT_EQ(other.loader.ProgramHexFile(dir.Write("srec.hex", hextest::SrecCatFile(image))), 0);
    // The srec_cat layout must give the same list of writes as the 16-byte records, chunk for
    // chunk.
    EXPECT_EQ(other.Chunks(), sixteen);
    EXPECT_EQ(other.device->ProgrammedImage(), image);
}

TEST_F(FlashloaderProgram, RejectedFileSendsNothingOfTheProgramCommand)
{
    const std::string good = hextest::Record(0, Plain(16, 0));
    const struct {
        std::string content;
        HexFault fault;
        std::uint64_t line;
    } cases[] = {
        {good + "\n" + hextest::EndRecord() + "\n" + good + "\n", HexFault::DataAfterEnd, 3},
        {good + "\n" + good.substr(0, good.size() - 2) + "00\n", HexFault::BadChecksum, 2},
        {good + "\n" + hextest::Record(0x40, Plain(16, 0)) + "\n", HexFault::AddressGap, 2},
    };
    for (const auto& c : cases) {
        const std::size_t before = rig.Chunks().size();
        EXPECT_EQ(Program(c.content), flash_code::FileUnreadable);
        EXPECT_EQ(rig.Chunks().size(), before) << "nothing sent";
        EXPECT_TRUE(rig.loader.LastFileCheck().opened);
        EXPECT_EQ(rig.loader.LastFileCheck().fault, c.fault);
        EXPECT_EQ(rig.loader.LastFileCheck().line, c.line);
    }
    EXPECT_TRUE(rig.Blocks().empty());
    // A missing file is reported as before, with no check fault.
    EXPECT_EQ(rig.loader.ProgramHexFile((dir.Path() / "nope.hex").string()), flash_code::FileUnreadable);
    // A missing file is reported with `opened` false, which tells it apart from a file that was
    // opened and then rejected.
    EXPECT_FALSE(rig.loader.LastFileCheck().opened);
}

TEST_F(FlashloaderProgram, FileChangedWhileItIsSentChangesNothingSent)
{
    // The file is read once; cutting it at a record boundary or damaging it
    // while the blocks go out leaves the image that was checked.
    const Bytes image = Plain(14 * 1024, 0);
    const std::string text = hextest::HexFile(image);
    const std::string path = dir.Write("fw.hex", text);
    // The length of one 16-byte record line plus its newline, so 400 lines is a record boundary.
    const std::size_t lineLength = hextest::Record(0, Plain(16, 0)).size() + 1;
    bool changed = false;
    // Works as the progress callback: on its first call it cuts the file from 896 records to 400.
    // The whole image must still arrive because it was read before sending began.
    const auto change = [&](std::uint64_t, std::uint64_t) {
        if (changed)
            return;
        changed = true;
        std::filesystem::resize_file(path, 400 * lineLength);
    };
    EXPECT_EQ(rig.loader.ProgramHexFile(path, change), 0);
    EXPECT_TRUE(changed);
    EXPECT_TRUE(rig.device->ImageComplete());
    EXPECT_EQ(rig.device->ProgrammedImage(), image);
    ExpectClosingSequence();
}

TEST_F(FlashloaderProgram, EscapesOnTheWireAndInTheCrc)
{
    EXPECT_EQ(Program(hextest::Record(0, {0x12, 0xA5, 0x13, 0x80}) + "\n" + hextest::EndRecord() + "\n"), 0);
    const auto blocks = rig.Blocks();
    ASSERT_EQ(blocks.size(), 1u);
    // 0x12 and 0x80 go out as they are, 0xA5 becomes A5 25 and 0x13 becomes A5 93, and A5 80
    // follows the data.
    EXPECT_EQ(blocks[0], (Bytes{0xA5, 0x04, 0x12, 0xA5, 0x25, 0xA5, 0x93, 0x80, 0xA5, 0x80}));
    EXPECT_EQ(rig.device->ProgrammedImage(), (Bytes{0x12, 0xA5, 0x13, 0x80}));
    EXPECT_EQ(rig.device->CrcMatches(), rig.device->CrcChecks());  // the CRC counted the escaped form
    ExpectClosingSequence();
}

TEST_F(FlashloaderProgram, LongRecordsAreCutToSixteenBytes)
{
    // Four records of 255 bytes that all need escaping still go out in blocks
    // of four 16-byte records, each within the buffers.
    Bytes image;
    std::string text;
    for (int r = 0; r < 4; ++r) {
        // 255 bytes per record, alternately all 0xA5 and all 0x13, so every byte is escaped and
        // doubles in length on the wire.
        const Bytes record(255, r % 2 ? 0x13 : 0xA5);
        text += hextest::Record(static_cast<std::uint16_t>(255 * r), record) + "\n";
        image.insert(image.end(), record.begin(), record.end());
    }
    EXPECT_EQ(Program(text + hextest::EndRecord() + "\n"), 0);
    const auto blocks = rig.Blocks();
    ASSERT_EQ(blocks.size(), 16u);
    // The first block is A5 04 plus 64 data bytes, each escaped to two bytes: 2 + 128.
    EXPECT_EQ(blocks[0].size(), 2u + 64 * 2);
    for (const Bytes& block : blocks)
        EXPECT_LE(block.size(), CFlashloader::kMaxBlock);
    EXPECT_TRUE(rig.device->ProgrammedImage() == image);
    EXPECT_EQ(rig.device->CrcMatches(), rig.device->CrcChecks());
}

TEST_F(FlashloaderProgram, SixteenKibImageArrivesByteForByte)
{
    const Bytes image = hextest::RandomBytes(16 * 1024, 42);  // holds plenty of 0xA5 and 0x13
    const std::string text = hextest::HexFile(image);
    std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
    EXPECT_EQ(rig.loader.ProgramHexFile(dir.Write("fw.hex", text),
                                        [&](std::uint64_t done, std::uint64_t total) { progress.emplace_back(done, total); }),
              0);
    EXPECT_TRUE(rig.device->ImageComplete());
    EXPECT_TRUE(rig.device->ProgrammedImage() == image);
    EXPECT_EQ(rig.device->CrcMatches(), rig.device->CrcChecks());
    ExpectClosingSequence();

    // 16 KiB in 64-byte blocks gives 256 progress calls, plus one final call, 257 in all, which
    // reports (16384, 16384).
    ASSERT_EQ(progress.size(), 16u * 1024 / 64 + 1);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), std::make_pair(std::uint64_t{image.size()}, std::uint64_t{image.size()}));
}

TEST_F(FlashloaderProgram, UnacknowledgedBlockStopsTheRunAndClosesTheFile)
{
    // Blocks 2 and 3 have the same length, so the 0xA9 that answered block 2
    // stands at the very position where block 3's answer is tested: it must
    // not pass for one.
    rig.device->Faults().bootAckBlocks = 2;
    const std::size_t filesBefore = OpenFileCount();
    // The sensor acknowledges only two blocks, so the third gets no answer and the run stops
    // there.
    EXPECT_EQ(Program(hextest::HexFile(Plain(16 * 16, 0))), flash_code::NotAcknowledged);
    // The same count before and after shows that the hex file was closed on the failed path.
    EXPECT_EQ(OpenFileCount(), filesBefore);
    EXPECT_EQ(rig.Blocks().size(), 3u);  // the unanswered third block ends it
    EXPECT_NE(rig.Chunks().back(), (Bytes{0xA5, 0x05}));
}

TEST_F(FlashloaderProgram, CorruptedLineGivesCrcMismatchAndBothSidesResync)
{
    // Flip one data bit on its way to the sensor: the bootloader acknowledges
    // the blocks but its CRC differs from ours.
    auto corrupting = std::make_shared<d2xx::D2xxTable>(*rig.table);
    corrupting->Write = [inner = rig.table->Write](d2xx::FT_HANDLE h, const void* buffer, d2xx::DWORD n,
                                                   d2xx::DWORD* written) {
        Bytes bytes(static_cast<const std::uint8_t*>(buffer), static_cast<const std::uint8_t*>(buffer) + n);
        // Flips the low bit of the first data byte in every A5 04 write longer than four bytes;
        // the sensor still acknowledges each block.
        if (n > 4 && bytes[0] == 0xA5 && bytes[1] == 0x04)
            bytes[2] ^= 0x01;
        return inner(h, bytes.data(), n, written);
    };
    CFlashloader loader(corrupting, rig.clock);
    // The fixture's loader leaves first so that the new loader can open the adapter.
    rig.loader.LeaveBootloader();
    ASSERT_EQ(loader.Open("Setup_Interface", 1200), 0);
    ASSERT_EQ(loader.EnterBootloader(0), 0);

    EXPECT_EQ(loader.ProgramHexFile(dir.Write("fw.hex", hextest::HexFile(Plain(100, 0)))), flash_code::CrcMismatch);
    // Even after the mismatch both CRC registers are back at 0, so the next check matches again.
    EXPECT_EQ(loader.CrcRegister(), 0);
    EXPECT_EQ(loader.CheckCrc(), crc_check::Match);
    loader.LeaveBootloader();
}

TEST_F(FlashloaderProgram, BadInputFilesNeitherCrashNorHang)
{
    const Bytes image = hextest::RandomBytes(200, 5);
    std::string lower = hextest::HexFile(image);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string binary;
    // 64 KiB of random bytes; any result is accepted, as long as the call returns.
    for (const std::uint8_t b : hextest::RandomBytes(64 * 1024, 9))
        binary.push_back(static_cast<char>(b));
    std::string longLines;
    for (int i = 0; i < 8; ++i)
        longLines += ":10" + std::string(997, static_cast<char>('1' + i)) + "\n";

    struct Case {
        const char* what;
        std::string content;  // empty: use `path` as it is
        std::string path;
        bool any;             // any result will do, as long as the run ends
        std::uint16_t result;
    } cases[] = {
        {"empty path", "", "", false, flash_code::FileUnreadable},
        {"missing file", "", (dir.Path() / "nope.hex").string(), false, flash_code::FileUnreadable},
        {"folder", "", dir.Path().string(), false, flash_code::FileUnreadable},
        {"binary", binary, "", true, 0},
        {"lower-case digits", lower, "", false, 0},
        {"CRLF and blank lines", "\r\n" + hextest::HexFile(image, 16, "\r\n\r\n"), "", false, 0},
        {"1,000-character lines", longLines, "", false, flash_code::FileUnreadable},
        {"10 MB in one word", std::string(10 * 1024 * 1024, 'F'), "", false, flash_code::FileUnreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = c.content.empty() ? c.path : dir.Write("case.hex", c.content);
        const std::uint16_t result = rig.loader.ProgramHexFile(path);
        if (!c.any) {
            EXPECT_EQ(result, c.result);
        }
        // After each case the loader leaves and enters again; that a later entry still succeeds
        // shows the link was left usable.
        rig.loader.LeaveBootloader();
        ASSERT_EQ(rig.Enter(), 0);  // and the link is usable again
    }
}

TEST_F(FlashloaderProgram, LargestImageEndsWhenTheBootloaderStops)
{
    // The whole 64 KiB address range, of which the bootloader takes three blocks.
    rig.device->Faults().bootAckBlocks = 3;
    // 64 KiB from address 0, the largest image; the bootloader acknowledges three blocks and the
    // run stops at the fourth.
    EXPECT_EQ(Program(hextest::HexFile(Plain(64 * 1024, 0))), flash_code::NotAcknowledged);
    EXPECT_EQ(rig.device->BlocksAcknowledged(), 3);
}

TEST(FlashloaderRevisionText, DigitsAndCase)
{
    const std::pair<std::uint16_t, const char*> cases[] = {
        {0x1000, "v1.00r0"}, {0xABCD, "vA.bcrd"}, {0x0000, "v0.00r0"}, {0xFFFF, "vF.ffrf"}, {0x1234, "v1.23r4"}};
    for (const auto& [revision, text] : cases)
        EXPECT_EQ(BootloaderRevisionText(revision), text);
}

TEST_F(FlashloaderProgram, SampleFirmwareOfTheDemonstrationFlashes)
{
    // Found relative to this source file, three directories up, so the test depends on the source
    // tree being present.
    const auto sample = std::filesystem::path(__FILE__).parent_path() / "../../../scripts/sample/zorm42_demo.hex";
    ASSERT_TRUE(std::filesystem::exists(sample)) << sample;
    EXPECT_EQ(rig.loader.ProgramHexFile(sample.string()), 0);
    EXPECT_TRUE(rig.device->ImageComplete());
    // The sample image is 2 KiB minus 7 bytes, 2041 in all.
    EXPECT_EQ(rig.device->ProgrammedImage().size(), 2u * 1024 - 7);
}
