#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

constexpr char32_t kReplacement = 0xFFFD;

/// Removes the first character from a text that is not empty. A byte that starts no valid one reads as `kReplacement`.
char32_t Take(std::string_view& text);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}  // namespace Engine::Utf8
