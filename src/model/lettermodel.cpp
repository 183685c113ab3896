#include "model/lettermodel.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

// A language's letters are a chain: each letter follows from the one, two or
// three before it (a word's start counts as letters before its first, its
// end as a letter after its last). The chance of a letter after three is the
// language's share of it after those three, blended with its share after
// the last two (where the three were seldom seen), that with its share after
// the one before, and that with its share of all letters; a letter the
// language never writes keeps a small chance, so one odd letter does not
// outweigh the rest of a file. Three letters before one tell where in a word
// it stands ("pi" at a word's start before "è" or "č") and which words hold
// it ("rkýz" of "markýza"). Fours are counted around a letter beyond ASCII,
// triples everywhere: letters of ASCII alone weigh after the two before
// them ("uppi" is Icelandic as "upp" and "ppi" are), against English, which
// every reading shares. A short word is also looked up whole
// in the language's word lists, where a chain of so few letters tells little.

namespace lettermodel {

namespace {

// The counts as the generated file holds them.
struct LanguageCounts {
    const char *code;
    std::u32string_view letters;   // index 0: a word's start or end; letters from 1, case folded
    double words;                  // how many words were counted (weighted as the tool says)
    std::string_view unigrams;     // a count per letter from index 1
    std::string_view bigrams;      // per pair: two letter indexes, its count
    std::string_view trigrams;     // per triple: three indexes, its count
    std::string_view quadgrams;    // per three letters before a fourth, one of the four beyond ASCII: three
                                   // indexes, their count, how many letters follow, each letter's index and count
    double coverage;               // the share of the running text's short words the word lists hold
    double shortShare;             // the share of the running text's words that are short
    std::u32string_view known;     // the short words the word lists hold, each followed by a space
};

// A number per language: how many words its running text holds, or (for
// Utf8ByChanceBits) bits.
struct TextWords {
    const char *code;
    double words;
};

using namespace std::string_view_literals;
#include "model/lettermodel_data.inc"

constexpr bool tablesInOrder()
{
    if (std::size(Counts) != std::size(Languages))
        return false;
    for (size_t i = 0; i < std::size(Counts); ++i) {
        if (std::string_view(Counts[i].code) != Languages[i])
            return false;
    }
    return true;
}
static_assert(tablesInOrder(), "lettermodel.h names the languages of lettermodel_data.inc, in its order");

// How strongly the share after three letters, two or one is trusted: as if
// that many more words had been counted with the blended share. One value
// for the three steps: trusting the step after three letters more or less
// (2, 4) reads no file of the corpora otherwise.
constexpr double Trust = 3.0;
// The share of a letter never counted: half a letter in a language's words
// (the usual half count of a letter never seen; a quarter or a whole one
// reads no file of the corpora otherwise).
constexpr double UncountedLetter = 0.5;
// What a letter drawn at random from an alphabet of 40 letters is worth, in
// bits: a term's evidence is its plausibility above this.
const double RandomLetterBits = std::log2(40.0);
// An alphabet of at most so many letters (and start, end, any other) keeps
// the chance of every triple: 48^3 floats.
constexpr int SmallAlphabet = 48;

// The letter as the tables count it (the tool writes the folds): small
// letters, final and plain sigma alike, Turkish I and İ apart, Romanian's
// comma below as the cedilla Windows-1250 writes.
char32_t fold(char32_t c, bool turkish)
{
    // The folds as a table by letter; the tables hold no letter beyond it.
    constexpr char32_t Below = 0x500;
    static const std::array<char32_t, Below> folded = [] {
        std::array<char32_t, Below> table{};
        for (char32_t letter = 0; letter < Below; ++letter)
            table[letter] = letter;
        for (const auto &f : Folds)
            table[f[0]] = f[1];
        return table;
    }();
    if (turkish) {
        for (const auto &f : TurkishFolds) {
            if (f[0] == c)
                return f[1];
        }
    }
    return c < Below ? folded[c] : c;
}

int indexOf(char c)
{
    return int(uchar(c)) - IndexOffset;
}

double countOf(char q)
{
    static const std::array<double, 128> counts = [] {
        std::array<double, 128> table{};
        for (int i = 0; i < 128; ++i)
            table[size_t(i)] = std::exp2(double(i - IndexOffset) / CountSteps - CountShift);
        return table;
    }();
    return counts[uchar(q) & 0x7F];
}

// log2 of the share three letters seen so often (a count as the tables
// write it) leave to the letters not counted after them.
float unseenAfterThree(char seen)
{
    static const std::array<float, 128> shares = [] {
        std::array<float, 128> table{};
        for (int i = 0; i < 128; ++i)
            table[size_t(i)] = float(std::log2(Trust / (countOf(char(i)) + Trust)));
        return table;
    }();
    return shares[uchar(seen) & 0x7F];
}

class Language
{
public:
    explicit Language(const LanguageCounts &counts)
        : m_counts(counts)
        , m_size(int(counts.letters.size()) + 1)   // the last index: any letter not counted
        , m_turkish(std::string_view(counts.code) == "tr")
    {
        m_index.fill(short(m_size - 1));
        for (int i = 1; i < int(counts.letters.size()); ++i) {
            if (counts.letters[size_t(i)] < m_index.size())
                m_index[counts.letters[size_t(i)]] = short(i);
        }
        m_ascii.resize(size_t(m_size));
        for (int i = 0; i < m_size; ++i)
            m_ascii[size_t(i)] = i < int(counts.letters.size()) && counts.letters[size_t(i)] < 0x80;

        std::vector<double> single(size_t(m_size), 0.0);
        single[0] = counts.words;
        double total = counts.words;
        for (size_t i = 0; i < counts.unigrams.size(); ++i) {
            single[i + 1] = countOf(counts.unigrams[i]);
            total += single[i + 1];
        }
        const size_t pairCount = size_t(m_size * m_size);
        std::vector<double> pairs(pairCount, 0.0);
        for (size_t i = 0; i + 2 < counts.bigrams.size(); i += 3)
            pairs[size_t(indexOf(counts.bigrams[i]) * m_size + indexOf(counts.bigrams[i + 1]))] =
                countOf(counts.bigrams[i + 2]);

        const auto share = [&](int c) { return (single[size_t(c)] + UncountedLetter) / (total + 60 * UncountedLetter); };
        std::vector<double> afterOne(pairCount);
        m_afterOne.resize(pairCount);
        m_unseenAfterTwo.resize(pairCount);
        for (int b = 0; b < m_size; ++b) {
            for (int c = 0; c < m_size; ++c) {
                const size_t k = size_t(b * m_size + c);
                afterOne[k] = (pairs[k] + Trust * share(c)) / (single[size_t(b)] + Trust);
                m_afterOne[k] = float(std::log2(afterOne[k]));
            }
        }
        // Two letters before: "  " at a word's start was seen once a word.
        const auto seen = [&](int a, int b) { return a == 0 && b == 0 ? counts.words : pairs[size_t(a * m_size + b)]; };
        for (int a = 0; a < m_size; ++a) {
            for (int b = 0; b < m_size; ++b)
                m_unseenAfterTwo[size_t(a * m_size + b)] = float(std::log2(Trust / (seen(a, b) + Trust)));
        }
        // The triples by the pair before their last letter: the letters after
        // the pair k are m_third[m_thirdStart[k] .. m_thirdStart[k + 1]).
        m_thirdStart.assign(pairCount + 1, 0);
        for (size_t i = 0; i + 3 < counts.trigrams.size(); i += 4)
            ++m_thirdStart[size_t(indexOf(counts.trigrams[i]) * m_size + indexOf(counts.trigrams[i + 1])) + 1];
        for (size_t k = 0; k < pairCount; ++k)
            m_thirdStart[k + 1] += m_thirdStart[k];
        std::vector<quint32> filled(m_thirdStart.cbegin(), m_thirdStart.cend() - 1);
        m_third.resize(m_thirdStart.back());
        for (size_t i = 0; i + 3 < counts.trigrams.size(); i += 4) {
            const int a = indexOf(counts.trigrams[i]), b = indexOf(counts.trigrams[i + 1]),
                      c = indexOf(counts.trigrams[i + 2]);
            const double chance = (countOf(counts.trigrams[i + 3]) + Trust * afterOne[size_t(b * m_size + c)])
                / (seen(a, b) + Trust);
            m_third[filled[size_t(a * m_size + b)]++] = {uchar(c), float(std::log2(chance))};
        }
        // A small alphabet's triples (Cyrillic, Greek, where every letter is
        // beyond ASCII) are looked up in a table of every one.
        if (m_size <= SmallAlphabet) {
            m_everyThird.resize(pairCount * size_t(m_size));
            for (size_t before = 0; before < pairCount; ++before) {
                float *row = m_everyThird.data() + before * size_t(m_size);
                for (int c = 0; c < m_size; ++c)
                    row[c] = m_unseenAfterTwo[before] + m_afterOne[before % size_t(m_size) * size_t(m_size) + size_t(c)];
                for (quint32 k = m_thirdStart[before]; k < m_thirdStart[before + 1]; ++k)
                    row[m_third[k].letter] = m_third[k].log2Chance;
            }
        }

        // The letters after three, by those three: where in the counts each
        // three's letters start. Their chances are worked out as looked up,
        // which few letters are: the tables hold millions.
        const std::string_view q = counts.quadgrams;
        // Three letters, how often they occur, how many follow, then each
        // letter and its count: next() is where the next three start.
        const auto next = [&q](size_t i) { return i + 5 + 2 * size_t(indexOf(q[i + 4])); };
        size_t contexts = 0;
        for (size_t i = 0; i + 4 < q.size() && next(i) <= q.size(); i = next(i))
            ++contexts;
        m_contexts.reserve(contexts);
        for (size_t i = 0; i + 4 < q.size() && next(i) <= q.size(); i = next(i))
            m_contexts.push_back({key(indexOf(q[i]), indexOf(q[i + 1]), indexOf(q[i + 2])), quint32(i + 5)});
        const auto byKey = [](const Context &x, const Context &y) { return x.key < y.key; };
        if (!std::is_sorted(m_contexts.cbegin(), m_contexts.cend(), byKey))
            std::sort(m_contexts.begin(), m_contexts.end(), byKey);

        for (size_t start = 0; start < counts.known.size();) {
            const size_t end = counts.known.find(U' ', start);
            m_known.push_back(counts.known.substr(start, end - start));
            start = end + 1;
        }
        if (!m_known.empty())
            m_knownBits = std::log2(counts.coverage * counts.shortShare / double(m_known.size()));
    }

    // The word's evidence (see lettermodel.h), given what English makes of
    // its letters of ASCII (english.asciiBits).
    double evidence(std::u32string_view word, double englishAscii) const
    {
        thread_local std::u32string folded;
        const bool cut = cutAndFold(word, folded, m_turkish);
        double bits = 0;
        double ascii = 0;
        double chain = 0;   // log2 of the word's chance in the chain
        bool anyBeyondAscii = false;
        terms(word, folded, cut, [&](int a, int b, int c, int d, bool beyondAscii) {
            const double own = log2Chance(a, b, c, d);
            chain += own;
            if (beyondAscii)
                bits += own + RandomLetterBits;
            else
                ascii += own;
            anyBeyondAscii = anyBeyondAscii || beyondAscii;
        });
        // A short word the word lists hold is as likely as any of their short
        // words, where the chain makes it less likely.
        if (!cut && anyBeyondAscii && folded.size() <= size_t(ShortLetters) && !m_known.empty()
            && std::binary_search(m_known.cbegin(), m_known.cend(), std::u32string_view(folded)))
            bits += std::log2(1 + std::exp2(m_knownBits - chain));
        // What no language claims more than English weighs alike in all.
        return bits + std::max(0.0, ascii - englishAscii);
    }

    // log2 of the chance of the word's terms of ASCII letters alone.
    double asciiBits(std::u32string_view word) const
    {
        thread_local std::u32string folded;
        const bool cut = cutAndFold(word, folded, false);
        double ascii = 0;
        terms(word, folded, cut, [&](int a, int b, int c, int d, bool beyondAscii) {
            if (!beyondAscii)
                ascii += log2Chance(a, b, c, d);
        });
        return ascii;
    }

    // Whether the language's alphabet holds the letter, in either case.
    bool writes(char32_t c) const { return index(fold(c, m_turkish)) != m_size - 1; }

private:
    // Whether the word is abbreviated (ends in "."), which it then loses;
    // its letters folded into folded.
    static bool cutAndFold(std::u32string_view &word, std::u32string &folded, bool turkish)
    {
        const bool cut = !word.empty() && word.back() == U'.';
        if (cut)
            word.remove_suffix(1);
        folded.clear();
        for (const char32_t c : word)
            folded.push_back(fold(c, turkish));
        return cut;
    }

    // Calls f(a, b, c, d, beyondAscii) for each letter d of the folded word
    // and its end, with the three before it (0 before the word's start); its
    // end not where the word is cut. beyondAscii: one of the four is.
    template <typename F>
    void terms(std::u32string_view word, const std::u32string &folded, bool cut, F f) const
    {
        int a = 0, b = 0, c = 0;
        bool aBeyond = false, bBeyond = false, cBeyond = false;
        for (size_t i = 0; i < folded.size(); ++i) {
            const int d = index(folded[i]);
            const bool dBeyond = word[i] >= 0x80;
            f(a, b, c, d, aBeyond || bBeyond || cBeyond || dBeyond);
            a = b, b = c, c = d, aBeyond = bBeyond, bBeyond = cBeyond, cBeyond = dBeyond;
        }
        if (!cut)
            f(a, b, c, 0, aBeyond || bBeyond || cBeyond);
    }

    int index(char32_t c) const { return c < m_index.size() ? m_index[c] : m_size - 1; }

    quint32 key(int a, int b, int c) const { return quint32((a * m_size + b) * m_size + c); }

    // The chance of d after a, b and c: as counted after the three where one
    // of the four is beyond ASCII and the three were seen, else after b and c.
    double log2Chance(int a, int b, int c, int d) const
    {
        const double afterTwo = log2ChanceAfterTwo(b, c, d);
        if (m_ascii[size_t(a)] && m_ascii[size_t(b)] && m_ascii[size_t(c)] && m_ascii[size_t(d)])
            return afterTwo;
        const quint32 k = key(a, b, c);
        const auto context = std::lower_bound(m_contexts.cbegin(), m_contexts.cend(), k,
                                              [](const Context &x, quint32 value) { return x.key < value; });
        if (context == m_contexts.cend() || context->key != k)
            return afterTwo;
        // The three seen so often, followed by so many letters, each with its count.
        const std::string_view q = m_counts.quadgrams;
        const double seenThree = countOf(q[context->at - 2]);
        const quint32 end = context->at + 2 * quint32(indexOf(q[context->at - 1]));
        for (quint32 i = context->at; i < end; i += 2) {
            if (indexOf(q[i]) == d)   // in float, as the other tables keep chances
                return float(std::log2((countOf(q[i + 1]) + Trust * std::exp2(afterTwo)) / (seenThree + Trust)));
        }
        return unseenAfterThree(q[context->at - 2]) + afterTwo;
    }

    double log2ChanceAfterTwo(int a, int b, int c) const
    {
        const size_t pair = size_t(b * m_size + c);
        const size_t before = size_t(a * m_size + b);
        if (!m_everyThird.empty())
            return m_everyThird[before * size_t(m_size) + size_t(c)];
        for (quint32 k = m_thirdStart[before]; k < m_thirdStart[before + 1]; ++k) {
            if (m_third[k].letter == c)
                return m_third[k].log2Chance;
        }
        return m_unseenAfterTwo[before] + m_afterOne[pair];
    }

    struct Third {
        uchar letter;
        float log2Chance;
    };
    // Three letters before: key(), and where the letters after them start
    // in the counts (after how often the three occur and how many follow).
    struct Context {
        quint32 key;
        quint32 at;
    };

    const LanguageCounts &m_counts;
    int m_size;
    bool m_turkish;
    std::array<short, 0x500> m_index;   // the letters the word lists hold are below
    std::vector<bool> m_ascii;
    std::vector<float> m_afterOne;        // log2 chance of a letter after one, by pair
    std::vector<float> m_unseenAfterTwo;  // log2 of the share left to letters never seen after two, by pair
    std::vector<quint32> m_thirdStart;    // by pair, where its letters after are in m_third
    std::vector<Third> m_third;           // log2 chance of a letter after two
    std::vector<float> m_everyThird;      // the same for every triple, where the alphabet is small
    std::vector<Context> m_contexts;      // by key()
    std::vector<std::u32string_view> m_known;   // sorted
    double m_knownBits = 0;               // log2 of the chance of a known short word
};

// The small letter with the accent that a Greek capital stands for in a
// word of capitals ("Α" for "ά"); 0 for none.
char32_t accentOf(char32_t capital)
{
    const char32_t small = fold(capital, false);
    for (const auto &pair : CapitalAccents) {
        if (pair[0] == small && small != capital)
            return pair[1];
    }
    return 0;
}

// Whether the word (its "." of an abbreviation aside) is two Greek capitals
// or more, one of which may stand for a letter with an accent.
bool greekCapitals(std::u32string_view word)
{
    if (!word.empty() && word.back() == U'.')
        word.remove_suffix(1);
    if (word.size() < 2)
        return false;
    bool accentable = false;
    for (const char32_t c : word) {
        if (c < 0x391 || c > 0x3A9)
            return false;
        accentable = accentable || accentOf(c) != 0;
    }
    return accentable;
}

const std::vector<Language> &languages()
{
    static const std::vector<Language> all = [] {
        std::vector<Language> list;
        list.reserve(std::size(Counts));
        for (const LanguageCounts &counts : Counts)
            list.emplace_back(counts);
        return list;
    }();
    return all;
}

} // namespace

bool writes(int language, char32_t letter)
{
    return languages().at(size_t(language)).writes(letter);
}

double evidence(int language, std::u32string_view word)
{
    // What English makes of the word, for each language it is weighed in.
    static constexpr int English = lettermodel::language("en");
    static_assert(English >= 0, "the tables hold English, which every reading shares");
    thread_local std::u32string last;
    thread_local double englishAscii = 0;
    const std::vector<Language> &all = languages();
    if (last.empty() || word != last) {
        last.assign(word);
        englishAscii = all[size_t(English)].asciiBits(word);
    }
    const Language &own = all.at(size_t(language));
    if (!greekCapitals(word))
        return own.evidence(word, englishAscii);
    // A word of Greek capitals stands for its small letters as written or
    // with the accent on one of its vowels: the sum of their chances.
    thread_local std::u32string variant;
    double chance = std::exp2(own.evidence(word, englishAscii));
    for (size_t i = 0; i < word.size(); ++i) {
        const char32_t accented = accentOf(word[i]);
        if (accented == 0)
            continue;
        variant.assign(word);
        variant[i] = accented;
        chance += std::exp2(own.evidence(variant, englishAscii));
    }
    return std::log2(chance);
}

double prior(int language)
{
    static const std::vector<double> priors = [] {
        std::vector<double> words;
        for (const TextWords &t : RunningTextWords)
            words.push_back(t.words);
        std::vector<double> sorted = words;
        std::sort(sorted.begin(), sorted.end());
        const double median = sorted[sorted.size() / 2];
        std::vector<double> bits(languages().size(), 0.0);
        for (size_t i = 0; i < words.size(); ++i) {
            const int index = lettermodel::language(RunningTextWords[i].code);
            if (index >= 0)
                bits[size_t(index)] = std::min(0.0, std::log2(words[i] / median));
        }
        return bits;
    }();
    return priors.at(size_t(language));
}

double evidenceAfterNumber(int language, std::u32string_view glued)
{
    thread_local std::u32string word;
    word.assign(1, GluedAfterNumber).append(glued);
    return evidence(language, word);
}

double utf8SequenceBits(int language)
{
    static const std::vector<double> bits = [] {
        std::vector<double> list(languages().size(), 0.0);
        for (const TextWords &t : Utf8ByChanceBits)
            list.at(size_t(lettermodel::language(t.code))) = t.words;
        return list;
    }();
    return bits.at(size_t(language));
}

double mixedAlphabetBits(int ownLetters, int latinLetters)
{
    if (ownLetters <= 0 || latinLetters <= 0)
        return 0;
    return MixedShareBits[std::min(9, 10 * ownLetters / (ownLetters + latinLetters))];
}

double hanMixedBits(int hanCharacters, int latinLetters)
{
    if (hanCharacters <= 0 || latinLetters <= 0)
        return 0;
    return HanShareBits[std::min(9, 10 * hanCharacters / (hanCharacters + latinLetters))];
}

double hanGluedBits(bool betweenLetters)
{
    return HanGluedBits[betweenLetters ? 1 : 0];
}

bool writtenLatinLetter(char32_t c)
{
    return std::binary_search(std::begin(WrittenLatinLetters), std::end(WrittenLatinLetters), c);
}

double unclosedInvertedMarkBits()
{
    return UnclosedInvertedMarkBits;
}

} // namespace lettermodel
