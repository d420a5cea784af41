// The language-module check against Qt's own loader: whatever the check
// accepts is loaded into a QTranslator and every message it holds is looked
// up (by its context, source text and comment, also in plural forms), plus
// the texts under the program's own context. A module the check lets through
// must never make a lookup read outside it.
#include "i18n/core/module_check.h"

#include <QTranslator>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::uint32_t Read32(const std::uint8_t* p)
{
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

struct Key {
    std::string context, source, comment;
};

// The keys of every message of the messages block (the check has found
// every item inside it).
std::vector<Key> MessageKeys(const std::uint8_t* data, std::size_t size)
{
    std::vector<Key> keys;
    const std::uint8_t* messages = nullptr;
    std::size_t length = 0;
    for (std::size_t at = 16; size - at > 5;) {
        const std::uint8_t tag = data[at];
        const std::uint32_t n = Read32(data + at + 1);
        at += 5;
        if (tag == 0 || n == 0 || size - at < n)
            break;
        if (tag == 0x69) {
            messages = data + at;
            length = n;
        }
        at += n;
    }
    Key key;
    for (std::size_t at = 0; at < length;) {
        const std::uint8_t tag = messages[at++];
        if (tag == 1) {
            keys.push_back(key);
            key = {};
            continue;
        }
        if (length - at < 4)
            break;
        const std::uint32_t n = Read32(messages + at);
        at += 4;
        if (tag == 5)
            continue;
        if (n == 0xFFFFFFFFu || length - at < n)
            break;
        const std::string text(reinterpret_cast<const char*>(messages + at), n);
        if (tag == 6)
            key.source = text;
        else if (tag == 7)
            key.context = text;
        else if (tag == 8)
            key.comment = text;
        at += n;
    }
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!IsSoundLanguageModule(data, size))
        return 0;
    // Qt reads the module in place: it must stay alive while it is used.
    const std::vector<std::uint8_t> module(data, data + size);
    QTranslator translator;
    if (!translator.load(module.data(), static_cast<int>(module.size())))
        return 0;
    std::vector<Key> keys = MessageKeys(module.data(), module.size());
    keys.push_back({"StringTable", "Fehler", "5100"});
    keys.push_back({"TMainForm", "Verbinden", ""});
    for (const Key& k : keys) {
        for (const int n : {-1, 0, 1, 2, 5}) {
            const QString text = translator.translate(k.context.c_str(), k.source.c_str(), k.comment.c_str(), n);
            if (text.size() > static_cast<qsizetype>(size))
                __builtin_trap();
        }
    }
    return 0;
}
