#pragma once
// Checks a language module (a compiled Qt translation file) before it is
// used. Qt checks only that the blocks of a module fit into the file; the
// offsets inside them are trusted, so one changed byte can send a text
// lookup far outside the module. This check walks the whole structure the
// way the lookup would and accepts a module only when every length and
// offset stays inside its block.
#include <cstddef>
#include <cstdint>

// True when the bytes form a module whose every lookup stays inside it.
// Modules that depend on other modules are refused: those would be loaded
// unchecked.
bool IsSoundLanguageModule(const std::uint8_t* data, std::size_t size);
