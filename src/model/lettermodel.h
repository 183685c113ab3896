#pragma once

// How each language the code-page chooser knows writes its letters, counted
// on the language's word lists (tools/lettertables makes the counts; they
// are compiled in): how often a letter follows a word's start or one or two
// letters before it. It tells how plausible a word's letters beyond ASCII
// are, in their places, in a language. Widget-free.

#include <string_view>

namespace lettermodel {

// The index of a language by its code ("fr", "tr", "el", ...); -1 for none.
int language(std::string_view code);

// The code of a language.
const char *code(int language);

// How much more plausible, in bits, the word's letters beyond ASCII are in
// the language, each with the letters around it (its word's start and end
// count), than letters drawn at random: positive for what the language
// writes, negative for what its words never hold. The word is one run of
// letters of one alphabet, as read (capitals weigh as their small letters);
// 0 for a word of ASCII letters alone.
double evidence(int language, std::u32string_view word);

} // namespace lettermodel
