#pragma once

// How each language the code-page chooser knows writes its words, counted on
// the language's running text and word lists (tools/lettertables makes the
// counts; they are compiled in): how often a letter follows a word's start,
// the letter or the two letters before it, and the three letters before it
// where one of them or it is beyond ASCII, in every alphabet; and, for the Latin languages,
// which short words with a letter beyond ASCII their dictionaries or running
// text hold. It tells how plausible a word's letters are in a language.
// Widget-free.

#include <iterator>
#include <string_view>

namespace lettermodel {

// The languages the tables hold, by code, in the tables' order (the tool
// writes them so; lettermodel.cpp does not compile where they differ).
inline constexpr std::string_view Languages[] = {
    "fr", "de", "es", "pt", "it", "ca", "nl", "da", "nb", "sv", "fi", "et", "sq", "is", "tr",
    "pl", "cs", "sk", "hu", "hr", "sl", "ro", "ru", "uk", "be", "bg", "sr", "mk", "el", "en"};

// The index of a language by its code ("fr", "tr", "el", ...); -1 for none.
// A constant expression, so that a caller can check its languages as it
// compiles.
constexpr int language(std::string_view code)
{
    for (size_t i = 0; i < std::size(Languages); ++i) {
        if (Languages[i] == code)
            return int(i);
    }
    return -1;
}

// Whether the language's alphabet holds the letter (either case): "ў" is
// Belarusian's, "є" Ukrainian's, "ј" Serbian's and Macedonian's.
bool writes(int language, char32_t letter);

// How much more plausible, in bits, the word is in the language than letters
// drawn at random, as far as its letters beyond ASCII go (each with the
// letters around it; its start and end count), plus how much more plausible
// its letters of ASCII are in the language than in English, where the
// language claims them more: positive for what the language writes, negative
// for what its words never hold. A short word of a Latin language that its
// dictionary or running text holds is as plausible as any of its short
// words, where its letters make it less. The word is one run of letters of one alphabet, as read (capitals
// weigh as their small letters; Greek capitals, written without the accent, as
// their small letters with the accent on any one vowel or none), followed by "." where it is abbreviated
// ("Υπν.": its end is not weighed, nor is it looked up); 0 for a word of
// ASCII letters that no more than English writes.
double evidence(int language, std::u32string_view word);

// The same for what is glued after a number ("ème" of "2ème", "è" of "5è",
// "º" of "1º", an ordinal indicator alone): its letters weigh as the
// language writes them after a number, the number standing for the word's
// start.
double evidenceAfterNumber(int language, std::u32string_view glued);

// How much less often than most, in bits, names are written in the language:
// measured as how much running text Debian's translators wrote in it against
// the median of the languages here, never above 0 (Icelandic -4.5, Albanian
// -2.8, Greek -1.2; lettermodel_data.inc lists the words). Where two
// languages read a name about as well, the more written one is likelier.
double prior(int language);

// What a sequence of bytes that reads as UTF-8 costs, in bits, a reading of
// them in the language's code page: how seldom its letters make one, as
// measured on its running text (lettermodel_data.inc).
double utf8SequenceBits(int language);

// What a text costs, in bits, that mixes ownLetters of Cyrillic or Greek with
// latinLetters of Latin: the more, the rarer short texts of the Cyrillic and
// Greek languages mix so; nothing where its own alphabet holds four tenths of
// its letters or more (a brand, an abbreviation), as they often do
// (lettermodel_data.inc).
double mixedAlphabetBits(int ownLetters, int latinLetters);

// The same for a text that puts hanCharacters (Chinese) among latinLetters,
// some of them after a Chinese character: the fewer Chinese characters among
// its letters, the rarer short Chinese texts mix so (one character among
// Latin words seldom); nothing from four tenths of its letters on
// (lettermodel_data.inc).
double hanMixedBits(int hanCharacters, int latinLetters);

// What a run of Chinese characters costs, in bits, that small Latin letters
// follow ("眉che") or that stands between Latin letters (betweenLetters:
// "K眉che"): how seldom Chinese words that hold Latin letters do so; they
// put them before the characters ("B超", "4S店") or capitals after them
// ("小S") (lettermodel_data.inc).
double hanGluedBits(bool betweenLetters);

// Whether the running text of some language writes the Latin letter, one
// beyond the alphabets the tables hold (from U+0180 on, outside
// U+1E00..U+1EFF): Vietnamese "ơ", Romanian "ș" do, "ǽ" and "ɴ" do not
// (lettermodel_data.inc).
bool writtenLatinLetter(char32_t c);

// What a Spanish "¿" or "¡" costs that no "?" or "!" closes in its name, in
// bits: how seldom running text leaves one open (lettermodel_data.inc).
double unclosedInvertedMarkBits();

} // namespace lettermodel
