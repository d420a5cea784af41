/*
 * Reads a HEX file one byte at a time through the stream buffer while counting consumed bytes and
 * line breaks. NextWord cuts whitespace-separated words and reports the line each word starts on.
 * Next reads a word leniently through PairValue, using only the length and data pairs.
 */
#include "hex_record_reader.h"

#include "firmware/core/hex_digit.h"

#include <filesystem>
#include <system_error>

namespace {

// The fixed ASCII whitespace set, without locale; EOF is never space.
bool IsSpace(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::filesystem::path PathFromUtf8(const std::string& name)
{
    // Builds a char8_t string so the path treats the bytes as UTF-8.
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

} // namespace

bool HexRecordReader::Open(const std::string& fileName)
{
    // Closing first also resets the stream when the reader is reopened.
    Close();
    if (fileName.empty())
        return false;
    const std::filesystem::path path = PathFromUtf8(fileName);
    std::error_code ec;
    // Some systems open a folder for reading without complaint; it has no
    // records to give, so it counts as a file that cannot be opened.
    if (!std::filesystem::is_regular_file(path, ec))
        return false;
    file_.open(path, std::ios::in | std::ios::binary);
    if (!file_.is_open())
        return false;
    const auto size = std::filesystem::file_size(path, ec);
    // An unknown size is reported as 0.
    size_ = ec ? 0 : static_cast<std::uint64_t>(size);
    consumed_ = 0;
    newlines_ = 0;
    previous_ = 0;
    return true;
}

void HexRecordReader::Close()
{
    if (file_.is_open())
        file_.close();
    // Clears eof and fail flags left from earlier reads.
    file_.clear();
}

int HexRecordReader::NextChar()
{
    if (!file_.is_open())
        return std::char_traits<char>::eof();
    const int c = file_.rdbuf()->sbumpc();
    if (c != std::char_traits<char>::eof())
        ++consumed_;
    // CR, LF and CR LF each end one line.
    if (c == '\r' || (c == '\n' && previous_ != '\r'))
        ++newlines_;
    previous_ = c;
    return c;
}

std::uint8_t HexRecordReader::PairValue(const std::string& word, std::size_t pos)
{
    // Example: "G1" gives 0, "1G" gives 1, and a position past the end gives 0.
    const int high = pos < word.size() ? HexDigit(word[pos]) : -1;
    if (high < 0)
        return 0;
    const int low = pos + 1 < word.size() ? HexDigit(word[pos + 1]) : -1;
    if (low < 0)
        return static_cast<std::uint8_t>(high);
    return static_cast<std::uint8_t>(high * 16 + low);
}

bool HexRecordReader::NextWord(std::string& word, std::uint64_t& line, bool& overlong)
{
    constexpr int kEof = std::char_traits<char>::eof();
    word.clear();
    overlong = false;

    int c = NextChar();
    while (c != kEof && IsSpace(c))
        c = NextChar();
    if (c == kEof)
        return false;

    // Taken after skipping leading whitespace, so blank lines before the word are counted.
    line = newlines_ + 1;
    while (c != kEof && !IsSpace(c)) {
        if (word.size() < kMaxRecordChars)
            word.push_back(static_cast<char>(c));
        else
            overlong = true;
        c = NextChar();
    }
    return true;
}

HexRecord HexRecordReader::Next()
{
    HexRecord record;
    std::uint64_t line = 0;
    bool overlong = false;
    if (!NextWord(word_, line, overlong))
        return record;  // end of file: no more data

    // The length pair is at characters 1-2 and data pair j at 9 + 2j; the address, type and
    // checksum are ignored.
    record.length = PairValue(word_, 1);
    for (std::size_t j = 0; j < record.length; ++j)
        record.data[j] = PairValue(word_, 9 + 2 * j);
    return record;
}
