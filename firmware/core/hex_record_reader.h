#pragma once
// Reads an Intel HEX firmware file word by word. Every whitespace-separated
// word of the file is one record.
//
// NextWord hands out the words as they stand, with the line each starts on;
// the programming run reads them strictly through hex_file_check.h. Next is
// the lenient reading: only the length field (characters 1-2) and the data
// fields (characters 9 + 2j and 10 + 2j) are used, and hexadecimal pairs are
// read leniently: a pair whose first character is not a hex digit gives 0,
// one whose second character is not a hex digit gives the first digit alone,
// and characters past the end of a short word count as absent.
#include <array>
#include <cstdint>
#include <fstream>
#include <string>

struct HexRecord {
    // Data bytes of the record; 0 marks the end of the data (the standard end
    // record, or the end of the file).
    std::uint8_t length = 0;
    std::array<std::uint8_t, 255> data{};
};

class HexRecordReader {
public:
    HexRecordReader() = default;
    ~HexRecordReader() { Close(); }
    HexRecordReader(const HexRecordReader&) = delete;
    HexRecordReader& operator=(const HexRecordReader&) = delete;

    // Opens fileName (UTF-8) for reading. Fails for an empty name, a missing
    // or unreadable file and a folder.
    bool Open(const std::string& fileName);
    // The next record. At the end of the file the data end as with an end
    // record: length 0.
    HexRecord Next();

    // The longest record a file can hold: ":", length, address, type, 255
    // data bytes and the checksum.
    static constexpr std::size_t kMaxRecordChars = 1 + 2 + 4 + 2 + 2 * 255 + 2;
    // The next whitespace-separated word, at most kMaxRecordChars of it kept;
    // false at the end of the file. line is the 1-based line the word starts
    // on; overlong tells that characters beyond the kept ones were dropped.
    bool NextWord(std::string& word, std::uint64_t& line, bool& overlong);
    void Close();

    bool IsOpen() const { return file_.is_open(); }
    // Bytes of the file consumed so far and the file's size when it was
    // opened, for a progress display.
    std::uint64_t BytesConsumed() const { return consumed_; }
    std::uint64_t FileSize() const { return size_; }

    // The lenient value of the hex pair at position pos of word (word holds
    // only the characters that were read; positions past its end are absent).
    static std::uint8_t PairValue(const std::string& word, std::size_t pos);

private:
    int NextChar();

    std::ifstream file_;
    std::string word_;
    std::uint64_t consumed_ = 0;
    std::uint64_t size_ = 0;
    std::uint64_t newlines_ = 0;
    int previous_ = 0;
};
