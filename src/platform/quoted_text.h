#pragma once
// What a file or a person wrote, as a message quotes it. A message box lays out every character
// it is given, so a message quotes a bounded part of such a text, never the whole of it: a field
// of a logged file may be megabytes long, and a name may hold control characters that would break
// the message's lines or show nothing at all.

#include <cstddef>
#include <string>
#include <string_view>

namespace kv {

// The longest part of a field or a typed entry that a message quotes.
inline constexpr std::size_t kQuotedFieldLength = 40;
// The longest part of a name (a file's path, a vehicle file named by a file) that a message quotes:
// room for any path a person keeps, far less than would hold up a message box.
inline constexpr std::size_t kQuotedNameLength = 260;

// `text` as written, cut to its first `longest` bytes (never inside a multi-byte character) with
// "..." marking the cut, and each control character (a line end, a tab, NUL, escape, DEL) shown as
// "?". A text of any length is quoted at once.
std::string QuotedPart(std::string_view text, std::size_t longest);

}  // namespace kv
