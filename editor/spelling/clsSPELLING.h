#pragma once
// The spelling service (one instance for the run). It keeps the word list of the dictionary
// chosen in the Preferences ("Wordslst_US.dct" or "Wordslst_UK.dct" in the program folder),
// read the first time a check needs it and grouped in buckets by a phonetic key; it checks the
// words of a text document, of a page's source box or of the page editor, asks the Spelling
// dialog about each unfamiliar word and acts on the answer; the words the user adds are
// appended to the dictionary file when the program closes.
//
// A check runs as one loop: find the next unfamiliar word, show the dialog modally, act on its
// answer, go on. However many words are answered, the call stack stays as deep as for one.
#include "WordScanner.h"
#include "WordStore.h"
#include "frmSPELLING.h"
#include "platform/dhtmledit/DHTMLEditInterface.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

class QAbstractButton;

class clsSPELLING
{
public:
    clsSPELLING();
    virtual ~clsSPELLING();

    // --- The entry: Tools > Spelling, its toolbar button and the text menu's Spelling.
    // Closes a Spelling dialog still open and checks the active document from the top: the
    // source box in the source view, the page in the page editor and preview views, the
    // text of a text document.
    void SPELLING();
    // Checks a text control (a source box or a text box) from the top.
    void SpellingStart(QObject *control);
    // Loads the dictionary when no check has yet and checks DocumentText, from the top
    // unless fromCaret.
    void DocumentStartPosition(bool fromCaret);
    // The control of the last start whose text was not empty.
    QObject *DocumentText() const { return m_documentText; }
    void setDocumentText(QObject *control);

    // --- The word list
    // Reads the chosen dictionary once per run (again after the choice changed), with a notice
    // in the status bar.
    void DictionaryLoadCheck();
    // Reads a dictionary file: one word per line, CR LF between lines, each line decoded as
    // UTF-8 when it is valid UTF-8 and as Windows-1252 otherwise. The words of the file read
    // before go; the words added or ignored in this run stay.
    void DictionaryFileLoad(const QString &path);
    // True while the chosen file could not be read at the last load.
    bool DictionaryNotFound() const { return blnDICTNOTFOUND; }
    // The file name chosen in the Preferences, "Wordslst_US.dct" when none (or no plain file
    // name) is stored.
    QString DictionaryName() const;
    QString DictionaryPath() const;
    // The phonetic key: the first character in capitals and three digits for the consonants
    // among characters 2 to 4 ("000 " for the empty word).
    static QString WordPhoneticKey(QStringView word);
    bool InCollection(const QString &key) const;
    QStringList DictionaryBucketGet(const QString &key) const;
    void DictionaryWordStore(const QString &key, const QString &word);
    // Add: the word counts from now on and is written at exit; a word already in its bucket
    // with the same case is not added again. Always true.
    bool DictionaryWordAdd(const QString &word);
    // Fills the Spelling dialog for an unfamiliar word: the suggestions from its bucket,
    // closest first (the one word alone when it differs from an entry only in case).
    bool DictionaryMakeList(const QString &word);
    // The suggestion texts DictionaryMakeList shows, as they are shown.
    QStringList SuggestionsFor(const QString &word) const;
    // At exit (each time the main window is asked to close): appends the words added since
    // the last save to the dictionary file; when that fails, says so and writes them to
    // "Words backup.dic" instead; when that fails too, says that as well.
    virtual void DictionarySave();
    // The words added in this run, in order.
    QStringList AddedWords() const { return arrADDEDWORDS; }
    const WordStore &Store() const { return m_store; }

    // --- Word checks
    // The switches as the Preferences hold them now.
    static SpellSwitches SwitchesRead();
    // The word test with the switches read now.
    bool WordCheck(const QString &word);
    static bool WordNumberCheck(QStringView word);
    static bool WordCapitalsCheck(QStringView word);
    static bool WordCharacterCheck(QStringView word);
    // The 1-based position of the last character of the word that starts at start (1-based,
    // 0 counts as 1), up to the next character that WordBreak ends a word at; the length + 1
    // when none.
    static qsizetype WordEndFind(QStringView text, qsizetype start);
    // A character that ends a word: one whose code read as a signed 16-bit number is 32 or
    // less, that is a blank or a control character, or any unit from U+8000 on.
    static bool WordBreak(QChar c) { return qint16(c.unicode()) <= 32; }
    // The run with quotes, brackets, commas, periods and apostrophes stripped from its ends
    // (six rounds); front counts the characters taken from its front.
    static QStringView WordStrip(QStringView run, qsizetype *front);
    // True when the word read as a number from its first character is not 0 (12, 3rd, 4.5kg,
    // .5, -1, &H1F): such words are not checked.
    static bool WordIsNumber(QStringView word);
    // The 0-based places of the whole-word occurrences of word in text at or after from, in
    // any case; whole means one of blank , ( ) . LF CR before it, and one of these or the end
    // of the text after it. An occurrence at from itself (the word checked) always counts.
    static std::vector<qsizetype> WordOccurrences(QStringView text, QStringView word, qsizetype from);

    // --- Answers to the unfamiliar word W in the dialog (the check goes on afterwards)
    void WordAdd();
    void WordIgnoreAll();
    // Replace Once in a text document: the selected word becomes the replacement.
    void WordReplace();
    // Replace: every whole-word occurrence of W from the current word on; false when none
    // was replaced.
    bool WordReplaceAll();

    // --- The page view
    // Checks the page editor's text of the active page window from the top.
    void WebStartSpell();
    // Replaces the word the page check stands on (and only it) by the replacement.
    void WebReplaceOnce(const QString &replacement);
    // --- Find and replace in the page view (the page editor, also behind the preview)
    // A cycle of Find Next counts the hits from the top of the page up to the one selected
    // (all of them when none is) and then steps through them from the top; the press after
    // the last shows message 22 and the next starts a new cycle. The counters are shared by
    // the three commands. All do nothing for an empty find text.
    void WebTextFind(const QString &findText);
    // Replace: a selection that is the find text is replaced by the replacement as text and the
    // next hit found; otherwise the first hit of the cycle is selected, so the next Replace
    // replaces it. Message 23 when there is none. True when something was replaced.
    bool WebTextReplace(const QString &findText, const QString &replacement);
    // Replaces every hit of the find text in the page (with the page find options) by the
    // replacement as HTML, as one undo step; message 23 (none for an empty page); the caret
    // back where the selection ended; the number replaced.
    int WebTextReplaceAll(const QString &findText, const QString &replacement);
    // The options from the Find dialog's boxes: the first ticked makes the search
    // case-sensitive, the second whole words only; the counters to 0.
    void WebCheckBoxes(const QAbstractButton *matchCase, const QAbstractButton *wholeWord);
    // The counters to 0: the next Find Next starts a new cycle.
    void WebFindResetVals();
    // The page find options: 2 whole words, 4 match case; a page check sets 2.
    long lngFINDFLAGS = 0;

private:
    enum class Step { Word, Done };

    // Shows the dialog filled for the unfamiliar word modally and gives its answer.
    frmSPELLING::Answer AskUser();

    // The text-control check: the loop, one scan, the end.
    void SpellingResume(QObject *control);
    void TextCheckRun();
    Step WordIgnore();
    void SpellingFinished();
    bool TextAnswer(frmSPELLING::Answer answer);
    // The page check's word loop; true when a Replace asks for a new check from the top.
    bool WebSpellCheckWord();
    bool WebWordCheck(const QString &word);
    bool WebAnswer(frmSPELLING::Answer answer);
    // The modified mark of the active document window.
    static void DocumentModifiedMark();
    static void UndoSnapshotTake();
    platform::DomObject WebSelectionRange() const;
    platform::DomObject WebBodyRange() const;
    // Counts a cycle of Find Next against the range; false when the page is empty or has no
    // hit (no cycle then), and empty tells which.
    bool WebCycleCount(const QString &findText, const platform::DomObject &reference, bool *empty);
    // The end of a cycle or of a search without hits: the caret behind the last range, the
    // message, the counters to 0.
    void WebCycleEnd(int message, const QString &findText, bool scroll);

    // the word list
    WordStore m_store;
    QStringList arrADDEDWORDS;
    int m_addedSaved = 0;                // how many of them are in the dictionary file already
    bool blnWORDSADDED = false;
    bool blnDICTNOTFOUND = false;
    SpellSwitches m_switches;            // read at each scan

    // the text-control check
    QPointer<QObject> m_documentText;
    QPointer<QObject> objSPELLTEXT;
    short intSTARTPOSITION = -1;
    long lngSCANEND = -1;

    // the page check
    platform::DomObject rngFIND, rngSELECTION, rngBODY;
    int intFINDTOTAL = 0, intFINDCURRENT = 0;
    QString strPAGETEXT;
    qsizetype m_webWordAt = -1;    // where the word being asked about stands in strPAGETEXT
    qsizetype m_webWordLength = 0;
    qsizetype m_webShift = 0;      // how far Replace Once moved the text behind it
};
