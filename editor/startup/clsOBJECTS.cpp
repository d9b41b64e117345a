/*
 * Fills, sizes and saves the program's combo boxes and lists, and aligns or flattens buttons. The
 * load and save methods are pairs that must agree on their keys: a total under one key, and the
 * texts numbered from 1 under another, both below the form's name. New combo entries go through
 * insertTop, which keeps the latest on top and sizes the drop-down of an empty box. The sizing
 * depends on the system version that the registry service reports.
 */
#include "clsOBJECTS.h"

#include "platform/controlsupport/ControlSupport.h"
#include "startup/Services.h"
#include "startup/clsREGISTRY.h"
#include "startup/modTEXTLIB.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QListWidget>
#include <QToolBar>
#include <QToolButton>

namespace {
// A version text read as a number; false when the text does not start with one.
bool versionNumber(const QString &text, double *v)
{
    // Checked before VersionNumber is called, so that callers can tell an unknown version from a
    // low one. "5.1" and ".5" pass; an empty text or a lone "." does not.
    const QString t = text.trimmed();
    if (t.isEmpty() || !(t[0].isDigit() || (t[0] == '.' && t.size() > 1 && t[1].isDigit())))
        return false;
    *v = zavctl::modTHEMES::VersionNumber(t);
    return true;
}

QString key(const QString &formName, const QString &part)
{
    return modTEXTLIB::strREGROOT + formName + part;
}

QString load(const QString &sub, const QString &item, const QString &def)
{
    // Without the registry service each look-up gives its default, so a saved list loads as empty.
    return svc::clsREGISTRY ? svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, sub, item, def) : def;
}

void save(const QString &sub, const QString &item, const QString &data)
{
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, sub, item, data);
}

// The stored count of a list, no more than limit: a hand-edited count of two thousand million
// would otherwise mean as many look-ups.
long storedCount(const QString &sub, const QString &item, long limit)
{
    bool ok = false;
    // Text that is no whole number, or one too large for 64 bits, counts as 0. A stored 2000000000
    // with a limit of 12 gives 12, and a negative limit gives 0.
    const qlonglong n = load(sub, item, "0").trimmed().toLongLong(&ok);
    if (!ok || n <= 0)
        return 0;
    return long(std::min<qlonglong>(n, std::max(0L, limit)));
}

// fillPointSizes takes a box with as many items as this table for one already filled, and it
// selects "10", which therefore has to stay in the table.
const int pointSizes[] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20, 22,
                          24, 26, 28, 32, 36, 40, 48, 54, 60, 72, 80, 96, 112, 120};

// Hides a control while it changes and shows it again at the end, whatever happens between.
// A control on a window ends shown; a control that is a window of its own keeps its state.
struct HiddenWhileChanging {
    QWidget *w;
    bool wasShown;
    // wasShown must be read before the body hides the widget. isHidden() tells whether the widget
    // itself was hidden, so it also holds while its window is not open yet.
    explicit HiddenWhileChanging(QWidget *widget) : w(widget), wasShown(!widget->isHidden()) { w->setVisible(false); }
    ~HiddenWhileChanging() { w->setVisible(!w->isWindow() || wasShown); }
};
} // namespace

QString clsOBJECTS::SystemVersion()
{
    return svc::clsREGISTRY ? svc::clsREGISTRY->WindowsVersion() : QString();
}

void clsOBJECTS::ButtonReposition(QWidget *objBUTTON, QWidget *objTEXTBOX)
{
    if (!objBUTTON || !objTEXTBOX)
        return;
    objBUTTON->update();
    objTEXTBOX->update();
    // Takes only top and height from the text box; the button keeps its left edge and width. Both
    // positions are relative to the parent, so the two must share one.
    objBUTTON->setGeometry(objBUTTON->x(), objTEXTBOX->y(), objBUTTON->width(), objTEXTBOX->height());
}

void clsOBJECTS::insertTop(QComboBox *combo, const QString &text)
{
    // A box that already holds items keeps the size its owner gave it.
    if (combo->count() == 0)
        ComboDropDownSize(combo, 12);
    combo->insertItem(0, text);
    // An editable box shows its edit text, which can be set without touching the current index;
    // any other box can show the new text only by selecting it.
    if (combo->isEditable())
        combo->setEditText(text);
    else
        combo->setCurrentIndex(0);
}

void clsOBJECTS::ComboBoxAddUnique(QComboBox *ComboName, const QString &strtext)
{
    if (!ComboName)
        return;
    // Adding "c" to a, b, c gives c, a, b. The comparison is case-sensitive, so "C" would be a new
    // item.
    HiddenWhileChanging hidden(ComboName);
    for (int i = 0; i < ComboName->count(); ++i) {
        if (ComboName->itemText(i) == strtext) {
            ComboName->removeItem(i);
            break;
        }
    }
    insertTop(ComboName, strtext);
}

void clsOBJECTS::ComboBoxAddUniqueNOINDEX(QComboBox *ComboName, const QString &strtext)
{
    if (!ComboName || strtext.isEmpty())
        return;
    HiddenWhileChanging hidden(ComboName);
    // A text already in the list keeps its place and is not selected, unlike in ComboBoxAddUnique.
    // The guard above shows the box again on this early return too.
    for (int i = 0; i < ComboName->count(); ++i)
        if (ComboName->itemText(i) == strtext)
            return;
    insertTop(ComboName, strtext);
}

void clsOBJECTS::ComboDropDownSize(QComboBox *ComboName, int Number)
{
    double v = 0;
    if (!ComboName || !versionNumber(SystemVersion(), &v) || v < 5)
        return;
    ComboName->setMaxVisibleItems(std::max(0, Number));
    // Widen the list to its longest item (its length in characters plus 11), never narrower
    // than the box itself.
    int longest = 0;
    for (int i = 0; i < ComboName->count(); ++i)
        longest = std::max(longest, int(ComboName->itemText(i).size()));
    // With a longest item of 20 characters and an average of 7 pixels this is 7 * 31 = 217 pixels,
    // used unless the box is wider.
    const int chars = QFontMetrics(ComboName->font()).averageCharWidth() * (longest + 11);
    ComboName->view()->setMinimumWidth(std::max(ComboName->width(), chars));
}

void clsOBJECTS::ComboDropDownSizeCheck(QComboBox *ComboName, int Number, int Index)
{
    if (!ComboName)
        return;
    double v = 0;
    // An unknown version goes on, so that the index is still set; ComboDropDownSize then stops by
    // itself. An Index out of range leaves the selection as it is.
    if (versionNumber(SystemVersion(), &v) && v < 5)
        return;
    if (ComboName->count() == 0)
        Number = 0;
    else if (Index >= 0 && Index < ComboName->count())
        ComboName->setCurrentIndex(Index);
    ComboDropDownSize(ComboName, Number);
}

void clsOBJECTS::fillPointSizes(QComboBox *combo)
{
    // A box already filled is left alone, so a repeated call does not reset the size the user
    // chose.
    if (!combo || combo->count() == int(std::size(pointSizes)))
        return;
    {
        HiddenWhileChanging hidden(combo);
        combo->clear();
        for (int s : pointSizes)
            combo->addItem(QString::number(s));
    }
    // Runs after the inner scope has shown the box again. Without it a box that is not editable
    // would stay on its first item, "6".
    if (combo->isEditable())
        combo->setEditText("10");
    else
        combo->setCurrentIndex(combo->findText("10"));
}

void clsOBJECTS::ComboFontSetupDTEXTWeb(QComboBox *ComboName) { fillPointSizes(ComboName); }
void clsOBJECTS::ComboFontSetupTXT(QComboBox *ComboName) { fillPointSizes(ComboName); }

void clsOBJECTS::ComboFontSetupWeb(QComboBox *ComboName)
{
    // Seven items mean that the box is filled already, and its selection is kept.
    if (!ComboName || ComboName->count() == 7)
        return;
    HiddenWhileChanging hidden(ComboName);
    ComboName->clear();
    ComboName->addItems({"1 (8 pt)", "2 (10 pt)", "3 (12 pt)", "4 (14 pt)", "5 (18 pt)", "6 (24 pt)", "7 (36 pt)"});
}

void clsOBJECTS::ComboLoad(QComboBox *ComboName, const QString &FormName, long Limit)
{
    if (!ComboName)
        return;
    ComboName->clear();
    const QString name = ComboName->objectName();
    // The keys carry the box's object name, so several boxes of one form can share them. Renaming
    // a box loses its saved items.
    const long n = storedCount(key(FormName, modTEXTLIB::strREGITEMSTOTAL), name + modTEXTLIB::strLISTTOTAL, Limit);
    // Backwards, because each item goes in on top: a, b, c saved as 1 to 3 are added as c, b, a
    // and stand in the old order again, with item 1 shown. A smaller Limit drops the items at the
    // end of the list.
    for (long i = n; i >= 1; --i)
        ComboBoxAddUnique(ComboName, load(key(FormName, modTEXTLIB::strREGDETAILS), name + QString::number(i), ""));
}

void clsOBJECTS::ComboSave(QComboBox *ComboName, const QString &FormName)
{
    if (!ComboName)
        return;
    const QString name = ComboName->objectName();
    const int n = ComboName->count();
    // Entries of an earlier, longer list are not deleted; the new total keeps ComboLoad from
    // reading them.
    save(key(FormName, modTEXTLIB::strREGITEMSTOTAL), name + modTEXTLIB::strLISTTOTAL, QString::number(n));
    for (int i = 1; i <= n; ++i)
        save(key(FormName, modTEXTLIB::strREGDETAILS), name + QString::number(i), ComboName->itemText(i - 1));
}

void clsOBJECTS::ListLoad(QListWidget *ListName, const QString &FormName, long Limit)
{
    if (!ListName)
        return;
    HiddenWhileChanging hidden(ListName);
    ListName->clear();
    // These keys hold no list name, so a form name can serve one list only.
    const long n = storedCount(key(FormName, modTEXTLIB::strREGITEMSTOTAL), modTEXTLIB::strLISTTOTAL, Limit);
    // Forwards, since addItem appends; equal texts are kept, unlike in ComboLoad.
    for (long i = 1; i <= n; ++i)
        ListName->addItem(load(key(FormName, modTEXTLIB::strREGDETAILS), QString::number(i), ""));
}

void clsOBJECTS::ListSave(QListWidget *ListName, const QString &FormName)
{
    if (!ListName)
        return;
    const int n = ListName->count();
    save(key(FormName, modTEXTLIB::strREGITEMSTOTAL), modTEXTLIB::strLISTTOTAL, QString::number(n));
    // Stored numbers start at 1 and rows at 0, hence the i - 1.
    for (int i = 1; i <= n; ++i)
        save(key(FormName, modTEXTLIB::strREGDETAILS), QString::number(i), ListName->item(i - 1)->text());
}

void clsOBJECTS::ToolbarFlat(QToolBar *TBarName, bool Flatten)
{
    if (!TBarName)
        return;
    // Reaches buttons at any depth, but only those that exist now; a button added later needs
    // another call.
    for (QToolButton *b : TBarName->findChildren<QToolButton *>())
        b->setAutoRaise(Flatten);
}
