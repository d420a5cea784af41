#pragma once
// A message for the user as data: the pieces it is joined from, in order.
// A piece is either a text of the string table, named by its identifier,
// or literal text (the product name, a typed value, a "."). The front ends
// turn the identifiers into the current language and join the pieces by
// plain concatenation; the core decides which pieces make a message.
#include <initializer_list>
#include <string>
#include <vector>

struct MessagePiece {
    int id = 0;        // a string-table identifier; 0 for literal text
    std::string text;  // the literal text when id is 0

    bool operator==(const MessagePiece&) const = default;
};

struct Message {
    std::vector<MessagePiece> pieces;

    Message() = default;
    Message(std::initializer_list<MessagePiece> p) : pieces(p) {}
    bool empty() const { return pieces.empty(); }
    bool operator==(const Message&) const = default;
};

// The product name that the messages name the device with.
inline constexpr const char* kProductNameText = "ZORM42";

// Pieces: a string-table text, literal text, and the product name.
inline MessagePiece Str(int id) { return MessagePiece{id, {}}; }
inline MessagePiece Lit(std::string text) { return MessagePiece{0, std::move(text)}; }
inline MessagePiece Product() { return Lit(kProductNameText); }

// Joins the pieces with `lookup` giving the text of an identifier
// (any callable int -> std::string).
template <class Lookup>
std::string JoinMessage(const Message& m, Lookup&& lookup)
{
    std::string out;
    for (const MessagePiece& p : m.pieces)
        out += p.id != 0 ? lookup(p.id) : p.text;
    return out;
}
