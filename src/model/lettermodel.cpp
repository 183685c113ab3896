#include "model/lettermodel.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <iterator>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

// A language's letters are a chain: each letter follows from the one or two
// before it (a word's start counts as letters before its first, its end as
// a letter after its last). The chance of a letter after two is the
// language's share of it after those two, blended with its share after the
// one before (where the two were seldom seen), and that with its share of
// all letters; a letter the language never writes keeps a small chance, so
// one odd letter does not outweigh the rest of a file. Triples are counted
// for the Latin languages, around a letter beyond ASCII; elsewhere a letter
// follows from the one before alone. Letters of ASCII alone weigh, a pair at
// a time, against English, which every reading shares.

namespace lettermodel {

namespace {

// The counts as the generated file holds them.
struct LanguageCounts {
    const char *code;
    std::u32string_view letters;   // index 0: a word's start or end; letters from 1, case folded
    double words;                  // how many words were counted (weighted as the tool says)
    std::string_view unigrams;     // a count per letter from index 1
    std::string_view bigrams;      // per pair: two letter indexes, its count
    std::string_view trigrams;     // per triple holding a letter beyond ASCII: three indexes, its count
};

struct TextWords {
    const char *code;
    double words;
};

struct Fold {
    char32_t letter;
    char32_t folded;
};

using namespace std::string_view_literals;
#include "model/lettermodel_data.inc"

// How strongly the share after two letters, or after one, is trusted: as if
// that many more words had been counted with the blended share.
constexpr double TrustAfterTwo = 3.0;
constexpr double TrustAfterOne = 3.0;
// The share of a letter never counted: half a letter in a language's words.
constexpr double UncountedLetter = 0.5;
// What a letter drawn at random from an alphabet of 40 letters is worth, in
// bits: a term's evidence is its plausibility above this.
const double RandomLetterBits = std::log2(40.0);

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
    return std::exp2(double(indexOf(q)) / CountSteps - CountShift);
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
        std::vector<double> pairs(size_t(m_size * m_size), 0.0);
        for (size_t i = 0; i + 2 < counts.bigrams.size(); i += 3)
            pairs[size_t(indexOf(counts.bigrams[i]) * m_size + indexOf(counts.bigrams[i + 1]))] =
                countOf(counts.bigrams[i + 2]);

        const auto share = [&](int c) { return (single[size_t(c)] + UncountedLetter) / (total + 60 * UncountedLetter); };
        m_afterOne.resize(size_t(m_size * m_size));
        m_unseenAfterTwo.resize(size_t(m_size * m_size));
        for (int b = 0; b < m_size; ++b) {
            for (int c = 0; c < m_size; ++c) {
                const size_t k = size_t(b * m_size + c);
                m_afterOne[k] = (pairs[k] + TrustAfterOne * share(c)) / (single[size_t(b)] + TrustAfterOne);
            }
        }
        // Two letters before: "  " at a word's start was seen once a word.
        for (int a = 0; a < m_size; ++a) {
            for (int b = 0; b < m_size; ++b) {
                const double seen = a == 0 && b == 0 ? counts.words : pairs[size_t(a * m_size + b)];
                m_unseenAfterTwo[size_t(a * m_size + b)] = TrustAfterTwo / (seen + TrustAfterTwo);
            }
        }
        for (size_t i = 0; i + 3 < counts.trigrams.size(); i += 4) {
            const int a = indexOf(counts.trigrams[i]), b = indexOf(counts.trigrams[i + 1]),
                      c = indexOf(counts.trigrams[i + 2]);
            const double seen = a == 0 && b == 0 ? counts.words : pairs[size_t(a * m_size + b)];
            m_afterTwo.emplace(key(a, b, c), (countOf(counts.trigrams[i + 3]) + TrustAfterTwo * m_afterOne[size_t(b * m_size + c)])
                                                 / (seen + TrustAfterTwo));
        }
        for (double &p : m_afterOne)
            p = std::log2(p);
        for (auto &[k, p] : m_afterTwo)
            p = std::log2(p);
        for (double &p : m_unseenAfterTwo)
            p = std::log2(p);
    }

    double evidence(std::u32string_view word, const Language &english) const
    {
        // The word's letters as indexes, two starts before and an end after.
        thread_local std::vector<int> letters;
        thread_local std::vector<int> inEnglish;
        thread_local std::vector<bool> beyondAscii;
        letters.assign(2, 0);
        inEnglish.assign(2, 0);
        beyondAscii.assign(2, false);
        for (const char32_t c : word) {
            letters.push_back(index(fold(c, m_turkish)));
            inEnglish.push_back(english.index(fold(c, false)));
            beyondAscii.push_back(c >= 0x80);
        }
        letters.push_back(0);
        inEnglish.push_back(0);
        beyondAscii.push_back(false);
        double bits = 0;
        double ascii = 0;
        for (size_t i = 2; i < letters.size(); ++i) {
            if (beyondAscii[i - 2] || beyondAscii[i - 1] || beyondAscii[i]) {
                bits += log2Chance(letters[i - 2], letters[i - 1], letters[i]) + RandomLetterBits;
            } else {
                ascii += m_afterOne[size_t(letters[i - 1] * m_size + letters[i])]
                    - english.m_afterOne[size_t(inEnglish[i - 1] * english.m_size + inEnglish[i])];
            }
        }
        // What no language claims more than English weighs alike in all.
        return bits + std::max(0.0, ascii);
    }

    const char *code() const { return m_counts.code; }

private:
    static quint32 key(int a, int b, int c) { return quint32(a) << 16 | quint32(b) << 8 | quint32(c); }

    int index(char32_t c) const { return c < m_index.size() ? m_index[c] : m_size - 1; }

    double log2Chance(int a, int b, int c) const
    {
        const size_t pair = size_t(b * m_size + c);
        // Triples of ASCII letters alone are not counted (a Turkish "İ" folds to one).
        if (m_counts.trigrams.empty() || (m_ascii[size_t(a)] && m_ascii[size_t(b)] && m_ascii[size_t(c)]))
            return m_afterOne[pair];
        const auto found = m_afterTwo.find(key(a, b, c));
        return found != m_afterTwo.end() ? found->second : m_unseenAfterTwo[size_t(a * m_size + b)] + m_afterOne[pair];
    }

    const LanguageCounts &m_counts;
    int m_size;
    bool m_turkish;
    std::array<short, 0x500> m_index;   // the letters the word lists hold are below
    std::vector<bool> m_ascii;
    std::vector<double> m_afterOne;        // log2 chance of a letter after one, by pair
    std::vector<double> m_unseenAfterTwo;  // log2 of the share left to letters never seen after two, by pair
    std::unordered_map<quint32, double> m_afterTwo;
};

const std::vector<Language> &languages()
{
    static const std::vector<Language> all = [] {
        std::vector<Language> list;
        for (const LanguageCounts &counts : Counts)
            list.emplace_back(counts);
        return list;
    }();
    return all;
}

const Language &english()
{
    static const Language &en = languages().at(size_t(language("en")));
    return en;
}

} // namespace

int language(std::string_view code)
{
    const std::vector<Language> &all = languages();
    for (size_t i = 0; i < all.size(); ++i) {
        if (code == all[i].code())
            return int(i);
    }
    return -1;
}

const char *code(int language)
{
    return languages().at(size_t(language)).code();
}

double evidence(int language, std::u32string_view word)
{
    return languages().at(size_t(language)).evidence(word, english());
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

double mixedAlphabetBits(int ownLetters, int latinLetters)
{
    if (ownLetters <= 0 || latinLetters <= 0)
        return 0;
    return MixedShareBits[std::min(9, 10 * ownLetters / (ownLetters + latinLetters))];
}

} // namespace lettermodel
