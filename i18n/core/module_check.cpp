#include "i18n/core/module_check.h"

#include <array>
#include <cstring>

namespace {

constexpr std::array<std::uint8_t, 16> kMagic = {0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95,
                                                 0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD};

// Block tags.
constexpr std::uint8_t kContexts = 0x2F;
constexpr std::uint8_t kHashes = 0x42;
constexpr std::uint8_t kMessages = 0x69;
constexpr std::uint8_t kDependencies = 0x96;

// Item tags inside a message.
constexpr std::uint8_t kEnd = 1;
constexpr std::uint8_t kTranslation = 3;
constexpr std::uint8_t kObsolete1 = 5;
constexpr std::uint8_t kSourceText = 6;
constexpr std::uint8_t kContext = 7;
constexpr std::uint8_t kComment = 8;

constexpr std::uint32_t kNullString = 0xFFFFFFFFu;

struct Block {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};

std::uint32_t Read32(const std::uint8_t* p)
{
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

std::uint16_t Read16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] << 8 | p[1]);
}

// One message from its offset to its end tag, each item inside the block.
bool MessageSound(const Block& messages, std::size_t at)
{
    while (at < messages.size) {
        const std::uint8_t tag = messages.data[at++];
        switch (tag) {
        case kEnd:
            return true;
        case kObsolete1:
            if (messages.size - at < 4)
                return false;
            at += 4;
            break;
        case kTranslation:
        case kSourceText:
        case kContext:
        case kComment: {
            if (messages.size - at < 4)
                return false;
            const std::uint32_t length = Read32(messages.data + at);
            at += 4;
            // A translation may be the null string; the lookup stops there.
            if (tag == kTranslation && length == kNullString)
                return true;
            if (tag == kTranslation && length % 2 != 0)
                return false;
            if (messages.size - at < length)
                return false;
            at += length;
            break;
        }
        default:
            return false;
        }
    }
    return false;  // no end tag inside the block
}

bool HashesSound(const Block& hashes, const Block& messages)
{
    if (hashes.size % 8 != 0)
        return false;
    for (std::size_t at = 0; at < hashes.size; at += 8) {
        const std::uint32_t offset = Read32(hashes.data + at + 4);
        if (offset >= messages.size || !MessageSound(messages, offset))
            return false;
    }
    return true;
}

// The context table: a hash table of 16-bit offsets to lists of
// length-prefixed names, each list ended by a zero length.
bool ContextsSound(const Block& contexts)
{
    if (contexts.size == 0)
        return true;
    if (contexts.size < 2)
        return false;
    const std::size_t slots = Read16(contexts.data);
    const std::size_t lists = 2 + 2 * slots;
    if (slots == 0 || lists > contexts.size)
        return false;
    for (std::size_t slot = 0; slot < slots; ++slot) {
        const std::size_t offset = Read16(contexts.data + 2 + 2 * slot);
        if (offset == 0)
            continue;
        std::size_t at = lists + 2 * offset;
        for (;;) {
            if (at >= contexts.size)
                return false;
            const std::size_t length = contexts.data[at++];
            if (length == 0)
                break;
            if (contexts.size - at < length)
                return false;
            at += length;
        }
    }
    return true;
}

} // namespace

bool IsSoundLanguageModule(const std::uint8_t* data, std::size_t size)
{
    if (data == nullptr || size < kMagic.size() || std::memcmp(data, kMagic.data(), kMagic.size()) != 0)
        return false;

    // The blocks are walked exactly as Qt's loader walks them, so the check
    // judges the very blocks Qt will use: Qt reads a block header only while
    // more than five bytes are left, stops for good at a block without a tag
    // or a length (whatever follows is never read), refuses a block longer
    // than the rest of the file, and of a repeated block uses the last one.
    Block hashes, messages, contexts;
    std::size_t at = kMagic.size();
    while (size - at > 5) {
        const std::uint8_t tag = data[at];
        const std::uint32_t length = Read32(data + at + 1);
        at += 5;
        if (tag == 0 || length == 0) {
            at = size;  // the rest is not read
            break;
        }
        if (size - at < length)
            return false;
        const Block block{data + at, length};
        at += length;
        if (tag == kHashes)
            hashes = block;
        else if (tag == kMessages)
            messages = block;
        else if (tag == kContexts)
            contexts = block;
        else if (tag == kDependencies)
            return false;
    }
    // Up to five bytes Qt leaves unread: a cut-off header, unless they form
    // an empty block.
    if (at < size && !(size - at == 5 && (data[at] == 0 || Read32(data + at + 1) == 0)))
        return false;
    // A module without texts is a damaged one (or not a module at all).
    if (hashes.size == 0 || messages.size == 0)
        return false;
    return HashesSound(hashes, messages) && ContextsSound(contexts);
}
