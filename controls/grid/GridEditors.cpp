/*
 * Implements the editors laid over a grid cell and the keyed tiles of its image cells. Pasted,
 * dropped and middle-clicked text passes through insertFiltered, which strips characters with
 * PasteFilter before the line edit gets it. In the combo and date editors Click reports the user's
 * choice, while the setters here stay silent. ImageCombo builds on GridCombo and takes its icons
 * from ImageList1; its item positions, like those of ImageList, count from 1 and are converted to
 * Qt's zero-based ones here.
 */
#include "GridEditors.h"

#include "GridText.h"

#include "platform/shell/PasteGuard.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace zavgrid {

namespace {

// Keys of the image combo's list; the cell list has the same pictures in its own order.
const QStringList &commonKeys()
{
    static const QStringList k{
        "Urgent", "Highest", "High", "Moderate", "Low", "Lowest", "Administration", "Advertising", "Analysis",
        "Appointments", "Audio", "Banking", "Birthdays", "Briefings", "Bugs"};
    return k;
}

const QStringList &middleKeys()
{
    static const QStringList k{
        "Camera", "CDs", "Charts", "Code", "Competition", "Computer", "Database", "Diary", "Disk & Drives",
        "Documents", "Drink", "E-mails", "Expenses", "Favorites", "Faxes", "Films/Movies", "Financial", "Fixes",
        "Folders", "Food", "Friends", "Games", "Gifts", "Holiday", "Home", "Ideas", "Internet", "Jobs", "Languages",
        "Laptop", "Learning", "Marketing", "Media", "Meeting", "Miscellaneous", "Music", "Network", "Notes",
        "Objectives", "Organizing", "Performance", "Personal", "Phone Calls", "Printer", "Productivity", "Project",
        "Radio", "Records", "Requests", "Research", "Resources", "Results", "Schedule", "Search", "Serial Nos",
        "Server", "Shopping", "Software", "Suppliers", "Tasks", "Tips", "ToDo", "Transport", "Travel", "Tutorials",
        "TV", "Unknown", "User", "Users", "Video", "Waiting"};
    return k;
}

// One picture: a tile in a colour of its key with the key's first letter; the priorities run
// from red to green.
QPixmap tile(const QString &key, int size)
{
    static const QStringList priorities{"Urgent", "Highest", "High", "Moderate", "Low", "Lowest"};
    QColor colour;
    const int p = int(priorities.indexOf(key));
    // Each priority step adds 24 degrees of hue: Urgent is 0, Lowest 5 * 24 = 120. Other keys take
    // their hue from a hash, so a key has the same colour in both lists.
    if (p >= 0)
        colour = QColor::fromHsv(p * 24, 200, 210);
    else
        colour = QColor::fromHsv(int(qHash(key) % 360), 120, 170);
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter g(&pm);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(colour);
    g.setPen(colour.darker(140));
    // The half-pixel inset puts the one-pixel outline on pixel centres and keeps it inside the
    // pixmap.
    g.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), 3, 3);
    if (!key.isEmpty()) {
        QFont f(QStringLiteral("Tahoma"));
        f.setPixelSize(size * 2 / 3);
        f.setBold(true);
        g.setFont(f);
        g.setPen(Qt::white);
        g.drawText(QRect(0, 0, size, size), Qt::AlignCenter, key.left(1));
    }
    return pm;
}

} // namespace

ImageList::ImageList(const QStringList &keys, int size) : m_keys(keys), m_size(size)
{
    // m_pictures runs parallel to m_keys; Picture() relies on both having the same order and
    // length.
    for (const QString &k : keys)
        m_pictures.push_back(tile(k, size));
}

QString ImageList::Key(int index1) const { return index1 >= 1 && index1 <= Count() ? m_keys[index1 - 1] : QString(); }

QPixmap ImageList::Picture(const QString &key) const
{
    // Without this check an empty key would match the key-less entry of ImageList2 and return its
    // blank tile.
    if (key.isEmpty())
        return QPixmap();
    for (int i = 0; i < Count(); ++i)
        if (m_keys[i].compare(key, Qt::CaseInsensitive) == 0)
            return m_pictures[size_t(i)];
    return QPixmap();
}

const ImageList &ImageList1()
{
    // Built on the first call rather than at program start, because a QPixmap needs a running
    // QGuiApplication.
    static const ImageList list = [] {
        QStringList keys = commonKeys();
        keys << "Business" << middleKeys() << "Cancelled" << "Completed" << "Differed" << "In Progress"
             << "Not Started" << "Development" << "On Hold";
        return ImageList(keys, 15);
    }();
    return list;
}

const ImageList &ImageList2()
{
    static const ImageList list = [] {
        QStringList keys = commonKeys();
        // The empty key holds position 16, where ImageList1 has "Business", so "Camera" is number
        // 17 in both lists.
        keys << QString() << middleKeys() << "Business" << "Cancelled" << "Completed" << "Development"
             << "Differed" << "In Progress" << "Not Started" << "On Hold";
        return ImageList(keys, 20);
    }();
    return list;
}

// ---------------------------------------------------------------------------------------------

GridTextBox::GridTextBox(QWidget *parent) : QLineEdit(parent) {}

// insert() replaces any selected text; a pasted 1,234 goes in as 1234.
void GridTextBox::insertFiltered(const QString &text) { insert(PasteFilter(text)); }

void GridTextBox::keyPressEvent(QKeyEvent *e)
{
    // Caught before the base class, which would paste the clipboard unfiltered.
    if (e->matches(QKeySequence::Paste)) {
        insertFiltered(platform::pasteguard::Text());
        return;
    }
    QLineEdit::keyPressEvent(e);
}

QMenu *GridTextBox::contextMenu()
{
    QMenu *menu = createStandardContextMenu();
    // The standard Paste is known by its text: "&Paste" and its shortcut.
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction *a : menu->actions())
        if (a->text().startsWith(paste)) {
            // Drops the line edit's own paste slot; otherwise the text would go in twice, once
            // unfiltered.
            a->disconnect();
            connect(a, &QAction::triggered, this, [this] { insertFiltered(platform::pasteguard::Text()); });
        }
    return menu;
}

void GridTextBox::contextMenuEvent(QContextMenuEvent *e)
{
    QMenu *menu = contextMenu();
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

void GridTextBox::dropEvent(QDropEvent *e)
{
    if (e->mimeData()->hasText()) {
        // Moving the caret to the drop point also clears the selection, so the dropped text is
        // added and replaces nothing.
        setCursorPosition(cursorPositionAt(e->position().toPoint()));
        insertFiltered(e->mimeData()->text());
        e->acceptProposedAction();
        return;
    }
    e->ignore();
}

void GridTextBox::mouseReleaseEvent(QMouseEvent *e)
{
    QClipboard *clip = QGuiApplication::clipboard();
    // On platforms with a primary selection, a middle click pastes it. Returning early keeps the
    // base class from pasting it again unfiltered, and deselect() keeps the insertion from
    // overwriting selected text.
    if (e->button() == Qt::MiddleButton && clip->supportsSelection() && !isReadOnly()) {
        deselect();
        insertFiltered(platform::pasteguard::Text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

// ---------------------------------------------------------------------------------------------

GridCombo::GridCombo(QWidget *parent) : QComboBox(parent)
{
    // Must come first: it creates the line edit that setCompleter and the selection methods need,
    // and installs the default completer removed below. The combo has to stay editable, as
    // lineEdit() is used unchecked.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr); // the grid completes typed text itself
    setCurrentIndex(-1);
    // activated, unlike currentIndexChanged, is not emitted when code sets the index.
    connect(this, &QComboBox::activated, this, [this] { emit Click(); });
}

void GridCombo::setText(const QString &t)
{
    // Changes only the shown text; the selected entry stays as it was.
    setEditText(t);
}

int GridCombo::SelStart() const
{
    const QLineEdit *e = lineEdit();
    // selectionStart() is -1 without a selection, so the caret position stands in for it.
    return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}

void GridCombo::setSelStart(int s)
{
    // This clears any selection, so set the start before the length.
    lineEdit()->setCursorPosition(qBound(0, s, int(lineEdit()->text().size())));
}

int GridCombo::SelLength() const { return int(lineEdit()->selectedText().size()); }

void GridCombo::setSelLength(int n)
{
    QLineEdit *e = lineEdit();
    const int start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
    // The length is cut at the end of the text: with "Monday" and the start at 2, lengths 4 and 10
    // both select "nday".
    e->setSelection(start, qBound(0, n, int(e->text().size()) - start));
}

bool GridCombo::Locked() const { return lineEdit()->isReadOnly(); }

void GridCombo::setLocked(bool on) { lineEdit()->setReadOnly(on); }

void GridCombo::setListIndex(int i)
{
    // Positions outside the list are ignored; -1 deselects and also empties the edit text.
    if (i >= -1 && i < count())
        setCurrentIndex(i);
}

void GridCombo::insertEntry(int index, const QString &text, const QIcon &icon, const QVariant &data)
{
    // Both values must be read before insertItem, which can change them. Resetting the index to -1
    // empties the edit text, so typed text is put back at the end.
    const QString shown = currentText();
    const bool none = currentIndex() < 0;
    insertItem(index, icon, text, data);
    if (none) // the first entry of an empty list would become selected
        setCurrentIndex(-1);
    if (currentText() != shown)
        setEditText(shown);
}

// ---------------------------------------------------------------------------------------------

ImageCombo::ImageCombo(QWidget *parent) : GridCombo(parent) { setIconSize(QSize(15, 15)); }

QString ImageCombo::ItemKey(int index1) const
{
    return index1 >= 1 && index1 <= count() ? itemData(index1 - 1).toString() : QString();
}

bool ImageCombo::ItemAdd(int index1, const QString &key, const QString &text, const QString &imageKey)
{
    if (index1 < 0 || index1 > count() + 1)
        return false;
    // Empty keys may repeat. The comparison is case-sensitive, unlike the picture lookup.
    if (!key.isEmpty() && findData(key) >= 0)
        return false;
    // With 3 items, 0 and 4 both give row 3 and append, while 2 gives row 1. An unknown imageKey
    // yields an item without a picture.
    insertEntry(index1 == 0 ? count() : index1 - 1, text, QIcon(ImageList1().Picture(imageKey)), key);
    return true;
}

bool ImageCombo::ItemRemove(int index1)
{
    if (index1 < 1 || index1 > count())
        return false;
    removeItem(index1 - 1);
    return true;
}

void ImageCombo::setSelectedItem(int index1)
{
    // Position 0 becomes row -1, which clears the selection.
    if (index1 >= 0 && index1 <= count())
        setCurrentIndex(index1 - 1);
}

// ---------------------------------------------------------------------------------------------

namespace {
const QDate NoDate(1752, 9, 14); // the picker's least date stands for no date
const QString DateForm = QStringLiteral("yyyy-MM-dd");
} // namespace

DatePicker::DatePicker(QWidget *parent) : QDateEdit(parent)
{
    setDisplayFormat(DateForm);
    setMinimumDate(NoDate);
    // Shown in place of the date while the picker is at its minimum. It must not be empty, since
    // Qt takes an empty text as no special text.
    setSpecialValueText(QStringLiteral(" "));
    setCalendarPopup(true);
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (!m_setting)
            emit Click();
    });
}

QString DatePicker::Value() const { return date() == NoDate ? QString() : date().toString(DateForm); }

bool DatePicker::setValue(const QString &text)
{
    QDate d = NoDate;
    if (!text.trimmed().isEmpty()) {
        d = QDate::fromString(text.trimmed(), DateForm);
        // Checked before anything is set, so a refused text such as "2024-02-30" leaves the value
        // alone. NoDate itself is refused too, as it would read back as no date.
        if (!d.isValid() || d <= NoDate)
            return false;
    }
    // setDate emits dateChanged before it returns, so the flag covers exactly this change and
    // suppresses Click.
    m_setting = true;
    setDate(d);
    m_setting = false;
    return true;
}

void DatePicker::setToday()
{
    m_setting = true;
    setDate(QDate::currentDate());
    m_setting = false;
}

} // namespace zavgrid
