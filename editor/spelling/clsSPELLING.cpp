// The spelling service's word list: loading the dictionary, the words added and ignored, the
// suggestions, and saving the added words at exit.
#include "clsSPELLING.h"
#include "SpellingSupport.h"

#include "documents/DocumentText.h"
#include "mainwindow/MainWindow.h"
#include "startup/Forms.h"
#include "startup/ProgramFolder.h"
#include "startup/Services.h"
#include "startup/clsREGISTRY.h"
#include "startup/modGLOBALS.h"
#include "startup/modTEXTLIB.h"
#include "status/clsSTATUS.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>

namespace {

void statusNotice(const QString &text)
{
    if (MainWindow *m = MainWindowIfLoaded())
        if (QLabel *panel = m->StatusPanel(1))
            panel->setText(text);
}

// A word as the dictionary file keeps it: Windows-1252 when it can be, else UTF-8.
QByteArray encodeLine(const QString &word)
{
    bool ok = false;
    QByteArray b = DocumentText::ToWindows1252(word, &ok);
    if (!ok)
        b = word.toUtf8();
    return b + "\r\n";
}

QChar keyChar(const QString &key, int i) { return i < key.size() ? key.at(i) : QChar(u'0'); }

WordStore::Key keyFromText(const QString &key, const QString &word)
{
    if (key.size() != 4)
        return WordStore::KeyOf(word);
    return (WordStore::Key(keyChar(key, 0).toUpper().unicode()) << 48) | (WordStore::Key(keyChar(key, 1).unicode()) << 32)
         | (WordStore::Key(keyChar(key, 2).unicode()) << 16) | WordStore::Key(keyChar(key, 3).unicode());
}

// The text with its first character in capitals (a surrogate pair being one character).
QString capitalFirst(QStringView w)
{
    if (w.isEmpty())
        return {};
    const qsizetype first = w.size() >= 2 && w[0].isHighSurrogate() && w[1].isLowSurrogate() ? 2 : 1;
    return w.first(first).toString().toUpper() + w.sliced(first).toString();
}

} // namespace

clsSPELLING::clsSPELLING() = default;
clsSPELLING::~clsSPELLING() = default;

// --- The dictionary file -------------------------------------------------------------------

QString clsSPELLING::DictionaryName() const
{
    const QString fallback = modTEXTLIB::strDICTUS.isEmpty() ? QStringLiteral("Wordslst_US.dct") : modTEXTLIB::strDICTUS;
    if (!svc::clsREGISTRY)
        return fallback;
    const QString name = svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU,
                                                      modTEXTLIB::strREGROOT + QStringLiteral("frmSPELLING") + modTEXTLIB::strREGDETAILS,
                                                      modTEXTLIB::strSPELLINGLANGUAGE, fallback);
    // The setting names a file of the program folder, never a path elsewhere.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name == QLatin1String(".") || name == QLatin1String(".."))
        return fallback;
    return name;
}

QString clsSPELLING::DictionaryPath() const { return ProgramFolder::Join(ProgramFolder::path(), DictionaryName()); }

void clsSPELLING::DictionaryLoadCheck()
{
    const QString path = DictionaryPath();
    if (!blnDICTIONARYLOADED) {
        statusNotice(QStringLiteral("Now Loading Dictionary database...."));
        DictionaryFileLoad(path);
        blnDICTIONARYLOADED = true;
    }
    statusNotice(QString());
}

void clsSPELLING::DictionaryFileLoad(const QString &path)
{
    blnDICTNOTFOUND = false;
    spelling::BusyCursor busy;
    // The file's words join what the buckets hold already: after the Preferences chose the
    // other dictionary, both files' words and the run's own words count.
    if (!m_store.AppendFile(path))
        blnDICTNOTFOUND = true;
}

QString clsSPELLING::WordPhoneticKey(QStringView word) { return WordStore::KeyText(WordStore::KeyOf(word)); }

bool clsSPELLING::InCollection(const QString &key) const { return m_store.HasBucket(keyFromText(key, QString())); }

QStringList clsSPELLING::DictionaryBucketGet(const QString &key) const { return m_store.Bucket(keyFromText(key, QString())); }

void clsSPELLING::DictionaryWordStore(const QString &key, const QString &word)
{
    m_store.Store(keyFromText(key, word), word);
}

bool clsSPELLING::DictionaryWordAdd(const QString &word)
{
    const WordStore::Key key = WordStore::KeyOf(word);
    if (m_store.BucketHoldsExactly(key, word))
        return true;
    DictionaryWordStore(WordStore::KeyText(key), word);
    arrADDEDWORDS << word;
    blnWORDSADDED = true;
    return true;
}

// --- Suggestions ---------------------------------------------------------------------------

QStringList clsSPELLING::SuggestionsFor(const QString &word) const
{
    QStringList out;
    const QString w = spelling::blanksTrimmed(word).toLower();
    if (w.isEmpty())
        return out;
    const bool capital = word.isEmpty() || word.at(0).unicode() < 91;
    for (const uint32_t i : m_store.Suggest(w).words) {
        const QStringView entry = m_store.Word(i);
        out << (capital ? capitalFirst(entry) : entry.toString());
    }
    return out;
}

bool clsSPELLING::DictionaryMakeList(const QString &word)
{
    frmSPELLING *dlg = Form<frmSPELLING>();
    QListWidget *list = dlg->lstSUGGESTIONS;
    list->hide();
    dlg->txtUNKNOWN->setText(word);
    bool result = false;
    const QString w = spelling::blanksTrimmed(word);
    if (!w.isEmpty()) {
        result = true;
        list->clear();
        if (blnDICTNOTFOUND) {
            list->addItem(QStringLiteral("Dictionary not found"));
            list->setEnabled(false);
            list->show();
            return true;
        }
        if (!m_store.HasBucket(WordStore::KeyOf(w.toLower()))) {
            dlg->txtREPLACE->setText(dlg->txtUNKNOWN->text());
            list->setEnabled(false);
        } else {
            list->setEnabled(true);
            list->addItems(SuggestionsFor(word));
        }
    }
    dlg->SelectionsLoad();
    list->show();
    if (list->count() == 0) {
        list->addItem(QStringLiteral("None Found"));
        list->setEnabled(false);
    } else {
        list->setEnabled(true);
    }
    return result;
}

// --- Saving the added words ----------------------------------------------------------------

void clsSPELLING::DictionarySave()
{
    if (!blnWORDSADDED)
        return;
    blnWORDSADDED = false;
    if (blnDICTNOTFOUND || m_addedSaved >= arrADDEDWORDS.size())
        return;
    QByteArray lines;
    for (qsizetype i = m_addedSaved; i < arrADDEDWORDS.size(); ++i)
        lines += encodeLine(arrADDEDWORDS.at(i).toLower());

    const QString path = DictionaryPath();
    QFile f(path);
    bool written = false;
    QString reason;
    if (f.open(QIODevice::ReadWrite | QIODevice::Append)) {
        // a last line without its line end would run into the first added word
        QByteArray out = lines;
        if (f.size() > 0 && f.seek(f.size() - 1) && f.read(1) != "\n")
            out.prepend("\r\n");
        written = f.seek(f.size()) && f.write(out) == out.size() && f.flush();
        if (!written)
            reason = f.errorString();
        f.close();
        written = written && f.error() == QFileDevice::NoError;
    } else {
        reason = f.errorString();
    }
    if (written) {
        m_addedSaved = int(arrADDEDWORDS.size());
        return;
    }
    if (svc::clsSTATUS)
        svc::clsSTATUS->MessageBoxOpen(10, path, reason);
    // Every added word the dictionary does not hold yet goes to the backup, which is rewritten.
    const QString backup = ProgramFolder::Join(ProgramFolder::path(), QStringLiteral("Words backup.dic"));
    QSaveFile b(backup);
    if (b.open(QIODevice::WriteOnly) && b.write(lines) == lines.size() && b.commit())
        return;
    // Nowhere to keep them: the user is told, and the next close tries again.
    blnWORDSADDED = true;
    if (svc::clsSTATUS)
        svc::clsSTATUS->MessageBoxOpen(10, backup);
}
