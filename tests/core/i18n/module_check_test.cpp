// The structure check of language modules, on small modules built here byte
// by byte. The built English module is checked in the widget tests.
#include "i18n/core/module_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Every sound module must start with these sixteen bytes. Flipping one bit of them makes badMagic.
const Bytes kMagic = {0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95,
                      0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD};

// Appends v big-endian. For example, 0x12345678 becomes 12 34 56 78.
void Put32(Bytes& b, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        b.push_back(static_cast<std::uint8_t>(v >> shift));
}

// A tag byte, a 4-byte big-endian length, then the payload. For example, Item(3, {0, 'H', 0, 'i'})
// is 03 00 00 00 04 00 48 00 69.
Bytes Item(std::uint8_t tag, const Bytes& payload)
{
    Bytes b = {tag};
    Put32(b, static_cast<std::uint32_t>(payload.size()));
    b.insert(b.end(), payload.begin(), payload.end());
    return b;
}

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Takes a by value, so chained sums build new vectors and leave both operands untouched.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One message: translation "Hi" (UTF-16), comment, source text, context, end.
const Bytes kMessage = Item(3, {0, 'H', 0, 'i'}) + Item(8, Text("5100")) + Item(6, Text("Hallo")) +
                       Item(7, Text("StringTable")) + Bytes{1};

// Eight bytes per entry: the same hash word, then the given offset into the messages block. The
// cases vary only the offsets.
Bytes Hashes(std::vector<std::uint32_t> offsets)
{
    Bytes b;
    for (const std::uint32_t o : offsets) {
        Put32(b, 0x12345678);
        Put32(b, o);
    }
    return b;
}

// The magic, a hashes block with tag 0x42, a messages block with tag 0x69, then any extra bytes as
// they are.
Bytes Module(const Bytes& hashes, const Bytes& messages, const Bytes& more = {})
{
    return kMagic + Item(0x42, hashes) + Item(0x69, messages) + more;
}

bool Sound(const Bytes& b) { return IsSoundLanguageModule(b.data(), b.size()); }

TEST(LanguageModuleCheck, StructureFaults)
{
    // Two copies of kMessage, with offsets 0 and kMessage.size(), so each offset points at the
    // start of a message.
    const Bytes good = Module(Hashes({0, static_cast<std::uint32_t>(kMessage.size())}), kMessage + kMessage);
    ASSERT_TRUE(Sound(good));

    Bytes badMagic = good;
    badMagic[3] ^= 1;
    Bytes blockPastEnd = good;
    // The tag sits at index 16 and its length at 17..20, so this sets the length's low byte. The
    // length 16 becomes 255, which runs well past the 132-byte module.
    blockPastEnd[kMagic.size() + 4] = 0xFF;  // the hashes block's length
    // Bytes 03 00 00 00 02 00 48 01: a 2-byte translation, then the end tag.
    const Bytes longTranslation = Item(3, {0, 'H'}) + Bytes{1};
    Bytes translationPastBlock = longTranslation;
    // Index 4 is the low length byte. At 9, the translation claims more bytes than the item holds.
    translationPastBlock[4] = 9;

    const struct {
        const char* what;
        Bytes module;
        bool sound;
    } cases[] = {
        {"empty", {}, false},
        {"magic only: no texts", kMagic, false},
        {"wrong magic", badMagic, false},
        {"block longer than the file", blockPastEnd, false},
        {"four bytes after the last block", good + Bytes{0, 0, 0, 0}, false},
        {"an empty block of any tag", good + Item(0x00, {}), true},
        {"unknown block", good + Item(0x77, {1, 2, 3}), true},
        {"offset past the messages", Module(Hashes({static_cast<std::uint32_t>(kMessage.size())}), kMessage), false},
        {"offset 0xFF000000", Module(Hashes({0xFF000000u}), kMessage), false},
        {"offset into a message", Module(Hashes({1}), kMessage), false},
        {"hash entry cut in half", Module(Hashes({0}) + Bytes{0, 0, 0, 0}, kMessage), false},
        {"hashes without messages", kMagic + Item(0x42, Hashes({0})), false},
        {"translation past the block", Module(Hashes({0}), translationPastBlock), false},
        {"odd translation length", Module(Hashes({0}), Item(3, {0, 'H', 0}) + Bytes{1}), false},
        {"null translation", Module(Hashes({0}), Item(3, {}) + Bytes{1}), true},
        {"no end tag", Module(Hashes({0}), Item(6, Text("x"))), false},
        {"unknown item", Module(Hashes({0}), Bytes{0x2A, 1}), false},
        {"dependencies", good + Item(0x96, Text("other.qm")), false},
        {"contexts: table of 0 slots", good + Item(0x2F, {0, 0}), false},
        {"contexts: one slot, one name", good + Item(0x2F, {0, 1, 0, 1, 0, 0, 3, 'a', 'b', 'c', 0}), true},
        {"contexts: list past the block", good + Item(0x2F, {0, 1, 0, 9, 0, 0}), false},
        {"contexts: name past the block", good + Item(0x2F, {0, 1, 0, 1, 0, 0, 9, 'a'}), false},
        // Qt stops at a block without a tag or a length and uses what it
        // found before; so must the check.
        {"bad hash table, an empty block, a good hash table",
         kMagic + Item(0x42, Hashes({0xFFFFFFF0u})) + Item(0x69, kMessage) + Item(0x00, {}) +
             Item(0x42, Hashes({0})), false},
        {"bad hash table, a block of length 0, a good hash table",
         kMagic + Item(0x42, Hashes({0xFFFFFFF0u})) + Item(0x69, kMessage) + Item(0x42, {}) +
             Item(0x42, Hashes({0})), false},
        {"good module, an empty block, garbage Qt never reads", good + Item(0x00, {}) + Bytes{0xFF, 1, 2, 3, 4, 5, 6},
         true},
        {"texts only after an empty block", kMagic + Item(0x00, {}) + Item(0x42, Hashes({0})) + Item(0x69, kMessage),
         false},
    };
    // Every case is checked even after one fails, so each message names its own case.
    for (const auto& c : cases)
        EXPECT_EQ(Sound(c.module), c.sound) << c.what;
}

TEST(LanguageModuleCheck, EveryTruncationOfAModuleIsRefused)
{
    // Every prefix shorter than the whole module, from empty up to one byte short, must be
    // refused.
    const Bytes good = Module(Hashes({0}), kMessage);
    for (std::size_t size = 0; size < good.size(); ++size)
        EXPECT_FALSE(IsSoundLanguageModule(good.data(), size)) << size;
}

} // namespace
