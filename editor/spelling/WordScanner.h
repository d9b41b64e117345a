#pragma once
// The word test and the scan of a text for its next unfamiliar word, over a word list and the
// three exemption switches as they were read. Free of widgets and settings: the check of a
// text control, the page-view check and the benchmark all run through it.
#include "WordStore.h"

#include <QStringView>
#include <string>

// The Preferences' exemptions.
struct SpellSwitches {
    bool numbers = true;    // words holding a digit 1 to 9
    bool capitals = true;   // words wholly in the capitals A to Z
    bool characters = true; // words holding a character other than plain letters, ' , and .
};

class WordScanner
{
public:
    WordScanner(const WordStore &store, SpellSwitches switches) : m_store(store), m_switches(switches) {}

    // True when the word counts as correctly spelled: an exemption covers it or the word list
    // holds it. Blanks around it are dropped; commas and periods anywhere in it are ignored.
    bool WordCheck(QStringView word);

    enum class Result {
        Found,     // an unfamiliar word: start and length of it
        TextEnd,   // the scan reached the end of the text
        RangeEnd,  // the scan passed end before the end of the text
    };
    struct Hit {
        qsizetype start = 0;
        qsizetype length = 0;
    };
    // Scans from offset start to offset end (-1: the end of the text) for the next word that
    // fails the test. A run of characters up to a blank or control character is a word once
    // quotes, brackets, commas, periods and apostrophes are stripped from its ends; numbers,
    // "e.g" and "i.e" are passed over. words, when given, counts the words tested.
    Result Next(QStringView text, qsizetype start, qsizetype end, Hit *hit, qsizetype *words = nullptr);

private:
    const WordStore &m_store;
    SpellSwitches m_switches;
    std::u16string m_word, m_folded; // scratch, kept between words
};
