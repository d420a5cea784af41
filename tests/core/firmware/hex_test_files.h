#pragma once
// Helpers for firmware tests: a temporary folder that cleans up after itself
// and Intel HEX records built from data bytes.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace hextest {

using Bytes = std::vector<std::uint8_t>;

class TempDir {
public:
    TempDir()
    {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("zorm42-fw-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    std::string Write(const std::string& name, const std::string& content) const
    {
        const auto file = path_ / name;
        std::ofstream out(file, std::ios::binary);
        out << content;
        return file.string();
    }

private:
    std::filesystem::path path_;
};

inline std::string HexByte(std::uint8_t b)
{
    static const char* digits = "0123456789ABCDEF";
    return {digits[b >> 4], digits[b & 0x0F]};
}

// One record with a correct checksum (type 00 data, 01 end).
inline std::string Record(std::uint16_t address, const Bytes& data, std::uint8_t type = 0x00)
{
    std::uint8_t sum = static_cast<std::uint8_t>(data.size() + (address >> 8) + (address & 0xFF) + type);
    std::string line = ":" + HexByte(static_cast<std::uint8_t>(data.size())) +
                       HexByte(static_cast<std::uint8_t>(address >> 8)) +
                       HexByte(static_cast<std::uint8_t>(address & 0xFF)) + HexByte(type);
    for (const std::uint8_t b : data) {
        line += HexByte(b);
        sum = static_cast<std::uint8_t>(sum + b);
    }
    return line + HexByte(static_cast<std::uint8_t>(0x100 - sum));
}

inline std::string EndRecord() { return ":00000001FF"; }

// The image cut into records of `perRecord` bytes, one per line (eol between
// them), followed by the end record.
inline std::string HexFile(const Bytes& image, std::size_t perRecord = 16, const std::string& eol = "\n")
{
    std::string text;
    for (std::size_t at = 0; at < image.size(); at += perRecord) {
        const std::size_t n = std::min(perRecord, image.size() - at);
        text += Record(static_cast<std::uint16_t>(at),
                       Bytes(image.begin() + static_cast<std::ptrdiff_t>(at),
                             image.begin() + static_cast<std::ptrdiff_t>(at + n))) + eol;
    }
    return text + EndRecord() + eol;
}

// The image as srec_cat writes it: an extended linear address record first,
// 32-byte data records, a start address record, the end record.
inline std::string SrecCatFile(const Bytes& image)
{
    std::string text = Record(0, {0, 0}, 0x04) + "\n";
    for (std::size_t at = 0; at < image.size(); at += 32) {
        const std::size_t n = std::min<std::size_t>(32, image.size() - at);
        text += Record(static_cast<std::uint16_t>(at),
                       Bytes(image.begin() + static_cast<std::ptrdiff_t>(at),
                             image.begin() + static_cast<std::ptrdiff_t>(at + n))) + "\n";
    }
    return text + Record(0, {0, 0, 0, 0}, 0x05) + "\n" + EndRecord() + "\n";
}

inline Bytes RandomBytes(std::size_t count, std::uint32_t seed)
{
    std::mt19937 gen(seed);
    Bytes bytes(count);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(gen() & 0xFF);
    return bytes;
}

} // namespace hextest
