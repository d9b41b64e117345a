// The spelling service's word list: reading a dictionary file, a second dictionary, adding
// words, saving them at exit (and saying so when that fails), and the suggestions the dialog
// shows.
#include "common/FileTraps.h"
#include "common/TestEnv.h"
#include "spelling/WordStore.h"
#include "spelling/SpellingFlags.h"
#include "spelling/clsSPELLING.h"
#include "spelling/frmSPELLING.h"
#include "startup/Forms.h"
#include "startup/ProgramFolder.h"
#include "startup/Services.h"
#include "startup/clsREGISTRY.h"
#include "startup/modGLOBALS.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

// Stands in for the status service so that a test can read back what would have been shown to the
// user. It keeps the number and the first part, because the save tests expect the path of the
// unwritable file there, as in "10:" followed by the path.
struct RecordingStatus : clsSTATUS {
    QStringList messages; // "number:part1"
    void MessageBoxOpen(long Number, const QString &Part1, const QString &) override
    {
        messages << QString::number(Number) + ":" + Part1;
    }
};

// Runs each test on its own clsSPELLING, so words read or added in one test are gone in the next.
// Files, the loaded flag, the dialog and the service pointers outlive the object, which is why
// SetUp and TearDown reset them by hand.
class Dictionary : public ::testing::Test
{
protected:
    RecordingStatus status;
    clsSPELLING spelling;
    // The service pointers found at SetUp are put back in TearDown. Without that, the globals
    // would point at members of a destroyed fixture once the test ends.
    clsSTATUS *m_status = nullptr;
    clsSPELLING *m_spelling = nullptr;
    void SetUp() override
    {
        m_status = svc::clsSTATUS;
        m_spelling = svc::clsSPELLING;
        modTEXTLIB::TextLibraryLoad();
        // Made only when no registry service exists yet, and left in place afterwards, so later
        // tests share it along with the settings stored in it.
        if (!svc::clsREGISTRY)
            svc::clsREGISTRY = new clsREGISTRY;
        svc::clsSTATUS = &status;
        svc::clsSPELLING = &spelling;
        QDir().mkpath(ProgramFolder::path());
        // Plain files left by an earlier test go here. TearDown only clears folders at these two
        // paths, since QDir::removeRecursively does nothing for a path that is not a directory.
        QFile::remove(dictionary());
        QFile::remove(backup());
        // The flag is a global, so the value an earlier test left would still stand although this
        // test's service has read nothing.
        blnDICTIONARYLOADED = false;
    }
    void TearDown() override
    {
        FormUnload<frmSPELLING>();
        svc::clsSTATUS = m_status;
        svc::clsSPELLING = m_spelling;
        // The failed-save test puts folders where these two files belong. Left behind, they would
        // block writing in the next test, and QFile::remove in SetUp does not delete a folder.
        QDir(dictionary()).removeRecursively();
        QDir(backup()).removeRecursively();
    }
    static QString dictionary() { return ProgramFolder::Join(ProgramFolder::path(), "Wordslst_US.dct"); }
    static QString backup() { return ProgramFolder::Join(ProgramFolder::path(), "Words backup.dic"); }
    // Writes a file into the program folder and returns its full path. The check is an EXPECT
    // because the ASSERT macros return without a value, which a function returning QString does
    // not allow.
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = ProgramFolder::Join(ProgramFolder::path(), name);
        EXPECT_TRUE(testenv::writeFile(path, bytes));
        return path;
    }
    bool known(const QString &w) { return spelling.Store().Accepts(w, m_scratch); }
    std::u16string m_scratch;
};

} // namespace

TEST_F(Dictionary, ReadsLinesWholeAcrossBlockBoundaries)
{
    // The byte counts place two lines across 65536-byte boundaries. 10922 lines of 6 bytes make
    // 65532, so "stra" ends the first block and "ddle" begins the second. Changing any word or
    // count before "severed" moves the boundary and the test no longer covers these cases.
    QByteArray bytes;
    for (int i = 0; i < 10922; ++i)
        bytes += "aaaa\r\n";
    bytes += "straddle\r\n"; // crosses byte 65536
    for (int i = 0; i < 10920; ++i)
        bytes += "aaaa\r\n";
    bytes += "\r\n";                                    // an empty line
    bytes += "severed";                                 // its CR ends one block, its LF begins the next
    // With 131071 bytes so far, the CR that follows is the last byte of the second block (2 x
    // 65536 = 131072) and the LF the first of the third. Taking them as two line ends would add an
    // empty word and spoil the count.
    ASSERT_EQ(bytes.size(), 131071);
    // The encodings are mixed in one file on purpose: a lone E9 byte before a CR is not valid
    // UTF-8, so that line must be read as 1252 while its neighbours are read as UTF-8.
    bytes += "\r\ncaf\xe9\r\nna\xc3\xafve\r\n\xd0\xbc\xd0\xb8\xd1\x80\r\nlast"; // 1252, UTF-8, UTF-8, no line end
    spelling.DictionaryFileLoad(file("blocks.dct", bytes));
    EXPECT_FALSE(spelling.DictionaryNotFound());
    // The store counts entries, not distinct words: each repeated "aaaa" counts, and so does the
    // empty line. The final 4 are the two accented words, the Cyrillic one and "last".
    EXPECT_EQ(spelling.Store().Count(), size_t(10922 + 1 + 10920 + 1 + 1 + 4));
    for (const QString &w : {QString("straddle"), QString("severed"), QString::fromUtf8("caf\xc3\xa9"),
                             QString::fromUtf8("na\xc3\xafve"), QString::fromUtf8("\xd0\xbc\xd0\xb8\xd1\x80"), QString("last")})
        EXPECT_TRUE(known(w)) << w.toStdString();
    EXPECT_EQ(spelling.DictionaryBucketGet(clsSPELLING::WordPhoneticKey(u"severed")).count("severed"), 1);
    EXPECT_EQ(spelling.DictionaryBucketGet(clsSPELLING::WordPhoneticKey(u"last")).count("last"), 1);
    // The empty line is kept as an empty word under a key of its own, and exactly one is expected,
    // so the split CR LF has not produced a second.
    EXPECT_EQ(spelling.DictionaryBucketGet("000 "), QStringList({""}));

    spelling.DictionaryFileLoad(ProgramFolder::Join(ProgramFolder::path(), "missing.dct"));
    EXPECT_TRUE(spelling.DictionaryNotFound());
    EXPECT_TRUE(known("straddle")) << "a failed load keeps what was there";
}

TEST_F(Dictionary, AnotherDictionaryAddsToWhatTheBucketsHold)
{
    const QString us = file("a.dct", "alpha\r\nshared\r\n"), uk = file("b.dct", "beta\r\nshared\r\n");
    spelling.DictionaryFileLoad(us);
    spelling.DictionaryWordAdd("zeta");
    spelling.DictionaryWordStore(clsSPELLING::WordPhoneticKey(u"omega"), "omega");
    spelling.DictionaryFileLoad(uk);
    // Loading the same file again is deliberate: "shared" then stands once from the first
    // dictionary and twice from the second, and the total is 2 + 2 added + 2 + 2 = 8.
    spelling.DictionaryFileLoad(uk);
    for (const char *w : {"alpha", "beta", "shared", "zeta", "omega"})
        EXPECT_TRUE(known(w)) << w;
    // nothing is removed and nothing is checked for duplicates
    EXPECT_EQ(spelling.DictionaryBucketGet(clsSPELLING::WordPhoneticKey(u"shared")).count("shared"), 3);
    EXPECT_EQ(spelling.Store().Count(), size_t(2 + 2 + 2 + 2));
}

TEST_F(Dictionary, AddedWordsAreWrittenOnceEach)
{
    file("Wordslst_US.dct", "one\r\ntwo"); // its last line has no line end
    spelling.DictionaryLoadCheck();
    EXPECT_TRUE(blnDICTIONARYLOADED);
    spelling.DictionaryWordAdd("Foo");
    spelling.DictionaryWordAdd("Foo");
    spelling.DictionaryWordAdd("foo"); // another case is another word
    spelling.DictionaryWordAdd("one"); // already there
    // The list of added words compares with case, so "Foo" and "foo" are both kept, but a repeated
    // "Foo" and the dictionary's own "one" are not.
    EXPECT_EQ(spelling.AddedWords(), QStringList({"Foo", "foo"}));
    spelling.DictionarySave();
    // A line end is put after "two" first, or the new word would run on as "twofoo". Words are
    // written in lower case, so the two entries "Foo" and "foo" both become "foo".
    EXPECT_EQ(testenv::readFile(dictionary()), QByteArray("one\r\ntwo\r\nfoo\r\nfoo\r\n"));

    // the close was cancelled; more words, another close
    spelling.DictionaryWordAdd(QString::fromUtf8("\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82"));
    spelling.DictionaryWordAdd(QString::fromUtf8("Caf\xc3\xa9"));
    spelling.DictionarySave();
    // A second save with nothing new must append nothing: words already written are not written
    // again, though the service lives on after a cancelled close.
    spelling.DictionarySave();
    // The encoding is chosen word by word: the Cyrillic word has no 1252 form and goes out as
    // UTF-8, while the other one ends in the single byte E9.
    EXPECT_EQ(testenv::readFile(dictionary()),
              QByteArray("one\r\ntwo\r\nfoo\r\nfoo\r\n\xd0\xbf\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82\r\ncaf\xe9\r\n"));
    EXPECT_TRUE(status.messages.isEmpty()) << status.messages.join(' ').toStdString();
    EXPECT_FALSE(QFile::exists(backup()));

    // A separate service has none of the added words in memory, so what it accepts must come from
    // the file. The lower-case "foo" there has to cover "Foo" and "FOO".
    clsSPELLING next; // the next run reads them back, in any case
    next.DictionaryFileLoad(dictionary());
    std::u16string scratch;
    for (const char *w : {"Foo", "FOO", "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82", "Caf\xc3\xa9"})
        EXPECT_TRUE(next.Store().Accepts(QString::fromUtf8(w), scratch)) << w;
}

TEST_F(Dictionary, AFailedSaveIsReportedAndTheWordsAreKept)
{
    file("Wordslst_US.dct", "one\r\n");
    spelling.DictionaryLoadCheck();
    spelling.DictionaryWordAdd("alpha");
    // the dictionary cannot be written: message 10 names it, the words go to the backup
    QFile::remove(dictionary());
    // A folder at the file's path makes opening it for writing fail whatever rights the user
    // running the tests has, which permission bits would not do for root.
    ASSERT_TRUE(QDir().mkpath(dictionary()));
    spelling.DictionarySave();
    EXPECT_EQ(status.messages, QStringList({"10:" + dictionary()}));
    EXPECT_EQ(testenv::readFile(backup()), QByteArray("alpha\r\n"));

    // neither can be written: both are named, and the next close tries again
    status.messages.clear();
    // "alpha" is already in the backup, yet it stays pending along with "beta". Only a successful
    // write to the dictionary itself settles a word, as the last save shows by writing both.
    spelling.DictionaryWordAdd("beta");
    QFile::remove(backup());
    ASSERT_TRUE(QDir().mkpath(backup()));
    spelling.DictionarySave();
    EXPECT_EQ(status.messages, QStringList({"10:" + dictionary(), "10:" + backup()}));
    status.messages.clear();
    QDir(dictionary()).removeRecursively();
    QDir(backup()).removeRecursively();
    ASSERT_TRUE(testenv::writeFile(dictionary(), "one\r\n"));
    spelling.DictionarySave();
    EXPECT_TRUE(status.messages.isEmpty());
    EXPECT_EQ(testenv::readFile(dictionary()), QByteArray("one\r\nalpha\r\nbeta\r\n"));
}

TEST_F(Dictionary, NoDictionaryNoFileAtExit)
{
    spelling.DictionaryLoadCheck();
    EXPECT_TRUE(spelling.DictionaryNotFound());
    // The word is pending, but with no dictionary found the save neither creates a file, nor falls
    // back to the backup, nor reports anything.
    spelling.DictionaryWordAdd("alpha");
    spelling.DictionarySave();
    EXPECT_FALSE(QFile::exists(dictionary()));
    EXPECT_FALSE(QFile::exists(backup()));
    EXPECT_TRUE(status.messages.isEmpty());
    spelling.DictionaryMakeList("alpah");
    QListWidget *list = Form<frmSPELLING>()->lstSUGGESTIONS;
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "Dictionary not found");
    // The notice sits in the list as an ordinary row, so the list is disabled to keep it from
    // being picked as a replacement.
    EXPECT_FALSE(list->isEnabled());
}

TEST_F(Dictionary, ASettingNamesAFileOfTheProgramFolderOnly)
{
    const QString key = modTEXTLIB::strREGROOT + "frmSPELLING" + modTEXTLIB::strREGDETAILS;
    // DictionaryName takes a stored plain file name as it is and falls back to the US dictionary
    // for a relative path, an absolute path or an empty setting.
    const struct {
        const char *stored, *used;
    } cases[] = {{"Wordslst_UK.dct", "Wordslst_UK.dct"}, {"../../.bashrc", "Wordslst_US.dct"},
                 {"/etc/passwd", "Wordslst_US.dct"},   {"", "Wordslst_US.dct"}};
    for (const auto &c : cases) {
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, key, modTEXTLIB::strSPELLINGLANGUAGE, c.stored);
        EXPECT_EQ(spelling.DictionaryName(), c.used) << c.stored;
    }
    // The registry service outlives this test, and other tests here write Wordslst_US.dct and
    // expect DictionaryLoadCheck to find it.
    svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, key, modTEXTLIB::strSPELLINGLANGUAGE, "Wordslst_US.dct");
}

TEST_F(Dictionary, SuggestionsAreTheWholeBucketInStoredOrder)
{
    QByteArray words = "the\r\nThe\r\nthy\r\nthou\r\nthough\r\nTeh's\r\nParis\r\n";
    for (int i = 0; i < 30; ++i)
        words += "taa" + QByteArray::number(i) + "\r\n"; // 30 words of key T000
    words += "tab\r\n";
    spelling.DictionaryFileLoad(file("Wordslst_US.dct", words));
    // Two steps are visible in the results. " teh " starts with a blank, which sorts before "Z",
    // so it is capitalised like "Teh". "THOU" is first narrowed to the stored "thou" and then
    // shown as "Thou", while "paris" leaves the stored "Paris" untouched.
    const struct {
        const char *word;
        QStringList shown;
    } cases[] = {
        // as stored, duplicates and all
        {"teh", {"the", "The", "thy", "thou", "though", "Teh's"}},
        // a first character up to "Z" shows them with a capital
        {"Teh", {"The", "The", "Thy", "Thou", "Though", "Teh's"}},
        {" teh ", {"The", "The", "Thy", "Thou", "Though", "Teh's"}},
        // an entry equal to the word in another case stands alone
        {"PARIS", {"Paris"}},
        {"paris", {"Paris"}},
        {"THOU", {"Thou"}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(spelling.SuggestionsFor(c.word), c.shown) << c.word << ": " << spelling.SuggestionsFor(c.word).join(' ').toStdString();
    // "tae" reaches another bucket than "teh": the 30 numbered words and "tab" make 31, with none
    // of the "the" group among them.
    const QStringList bucket = spelling.SuggestionsFor("tae");
    ASSERT_EQ(bucket.size(), 31) << "no limit: the list shows the whole bucket";
    EXPECT_EQ(bucket.first(), "taa0");
    EXPECT_EQ(bucket.last(), "tab");

    frmSPELLING *dlg = Form<frmSPELLING>();
    // For "teh", "the" shares only the "t", but "Teh's" shares three letters when case is ignored,
    // so the last row of the list fills the replace box.
    spelling.DictionaryMakeList("teh");
    EXPECT_EQ(dlg->txtUNKNOWN->text(), "teh");
    EXPECT_TRUE(dlg->lstSUGGESTIONS->isEnabled());
    // the best fit: the first entry with the longest beginning in common
    EXPECT_EQ(dlg->txtREPLACE->text(), "Teh's");
    spelling.DictionaryMakeList("xyzzy");
    ASSERT_EQ(dlg->lstSUGGESTIONS->count(), 1);
    EXPECT_EQ(dlg->lstSUGGESTIONS->item(0)->text(), "None Found");
    EXPECT_FALSE(dlg->lstSUGGESTIONS->isEnabled());
}

TEST_F(Dictionary, BestFitAfterBackspaceClearsTheSelection)
{
    frmSPELLING *dlg = Form<frmSPELLING>();
    // The boxes are filled by hand, so no dictionary is involved. "xyz" shares no beginning with
    // "abc" or "def", which leaves the choice to the selected row and the last key.
    dlg->txtUNKNOWN->setText("xyz");
    dlg->lstSUGGESTIONS->clear();
    dlg->lstSUGGESTIONS->addItems({"abc", "def"});
    dlg->lstSUGGESTIONS->setCurrentRow(1);
    dlg->intLASTKEY = 0;
    dlg->SelectionsLoad();
    EXPECT_EQ(dlg->txtREPLACE->text(), "def") << "no match keeps the selection";
    // 8 is the code Backspace leaves behind, as the next test shows. After it, SelectionsLoad
    // drops the selection and empties the replace box instead of filling in a suggestion again.
    dlg->intLASTKEY = 8;
    dlg->SelectionsLoad();
    EXPECT_TRUE(dlg->lstSUGGESTIONS->selectedItems().isEmpty());
    EXPECT_EQ(dlg->txtREPLACE->text(), "");
    // intLASTKEY is static, so unloading the form does not reset it, and an 8 left here would
    // change how a later test's replace box is filled.
    frmSPELLING::intLASTKEY = 0;
}

TEST_F(Dictionary, TheLastKeyInTheReplaceBoxByItsCode)
{
    frmSPELLING *dlg = Form<frmSPELLING>();
    // Letters count by the character typed, so one key gives 97 or 65. Delete is told by its key,
    // since its text would give 127, and it shares code 46 with the period.
    const struct {
        Qt::Key key;
        const char *text;
        short code;
    } cases[] = {{Qt::Key_Delete, "\x7f", 46}, {Qt::Key_Backspace, "\b", 8}, {Qt::Key_Period, ".", 46},
                 {Qt::Key_A, "a", 97},         {Qt::Key_A, "A", 65}};
    for (const auto &c : cases) {
        // Reset before each press so that a code left by the previous case cannot pass for this
        // one.
        frmSPELLING::intLASTKEY = 0;
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, QString::fromLatin1(c.text));
        QCoreApplication::sendEvent(dlg->txtREPLACE, &press);
        EXPECT_EQ(frmSPELLING::intLASTKEY, c.code) << c.text;
    }
    frmSPELLING::intLASTKEY = 0;
}

// A dictionary of one endless line, or no file at all: the reader neither keeps the line as a
// word nor waits on a FIFO, and the words around the line are read as usual.
TEST_F(Dictionary, ALineLongerThanAnyWordIsPassedOverAndOnlyFilesAreRead)
{
    QByteArray bytes = "before\r\n";
    bytes += QByteArray(30 * 1024 * 1024, 'x'); // thirty megabytes without a line end
    bytes += "\r\nafter\r\n";
    // The limit is inclusive: a line of exactly kMaxWordBytes is still stored, which makes it one
    // of the four words counted below.
    bytes += QByteArray(WordStore::kMaxWordBytes, 'y'); // the longest word that is still one
    bytes += "\r\nlast";
    spelling.DictionaryFileLoad(file("oneline.dct", bytes));
    EXPECT_FALSE(spelling.DictionaryNotFound());
    EXPECT_EQ(spelling.Store().Count(), size_t(4));
    for (const QString &w : {QString("before"), QString("after"), QString(WordStore::kMaxWordBytes, 'y'), QString("last")})
        EXPECT_TRUE(known(w)) << w.left(20).toStdString();
    // Looks for a leftover piece of the overlong line, which must be dropped whole rather than cut
    // to a word of allowed length.
    EXPECT_TRUE(spelling.DictionaryBucketGet(clsSPELLING::WordPhoneticKey(u"xxxx")).isEmpty());

    const QString dir = testenv::freshDir("dict-special");
    testenv::Fifo fifo(dir + "/pipe.dct");
    ASSERT_TRUE(fifo.ok());
    const QString huge = dir + "/huge.dct";
    // One byte over the size limit. Being sparse, the file reports that size without its content
    // being written to disk.
    ASSERT_TRUE(testenv::sparseFile(huge, WordStore::kMaxFileBytes + 1));
    // Opening a FIFO for reading normally waits for a writer, and /dev/zero never ends, so the
    // loader has to turn these down before it starts to read or the test would hang.
    for (const QString &path : {fifo.path(), QString("/dev/zero"), dir, huge}) {
        spelling.DictionaryFileLoad(path);
        EXPECT_TRUE(spelling.DictionaryNotFound()) << path.toStdString();
        EXPECT_TRUE(known("after")) << "a refused file keeps what was read before";
    }
}
