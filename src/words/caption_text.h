#pragma once
// Pack texts double as menu items ("功能选项(&Y)", "&About"). Reused as a caption, a title
// or a heading, a text drops its accelerator.

#include <string>
#include <string_view>

namespace hm3300::words {

class LanguagePack;

// "关于(&A)" -> "关于", "&About" -> "About", "A&&B" -> "A&B".
std::string withoutAccelerator(std::string_view text);

// The text `id` of `pack` without its accelerator; empty when the pack lacks it.
std::string packCaption(const LanguagePack& pack, int id);

}  // namespace hm3300::words
