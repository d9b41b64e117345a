#pragma once
// The in-cell editors the grid control lays over a cell, and the keyed picture lists of its
// image cells: a text box that takes no refused character from a paste, an editable combo
// box whose completion the grid does itself, an image combo (items with a key, a text and a
// picture) and a date picker whose value is a date text or nothing.
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <vector>

namespace zavgrid {

// Pictures looked up by key (without case); a position may have no key.
class ImageList
{
public:
    ImageList(const QStringList &keys, int size);
    int Count() const { return int(m_keys.size()); }
    QString Key(int index1) const; // "" for a picture without key or a position it lacks
    // The picture of a key; a null pixmap for a key the list lacks.
    QPixmap Picture(const QString &key) const;
    int size() const { return m_size; }

private:
    QStringList m_keys;
    std::vector<QPixmap> m_pictures;
    int m_size;
};

// The two lists of the grid: 15-pixel pictures for the image combo's items, 20-pixel ones for
// the cells.
const ImageList &ImageList1();
const ImageList &ImageList2();

// The text editor.
class GridTextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit GridTextBox(QWidget *parent = nullptr);
    // Inserts text at the caret as a paste does: the refused characters left out.
    void insertFiltered(const QString &text);
    // The box's context menu, whose Paste inserts filtered text.
    QMenu *contextMenu();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
};

// An editable combo box: Text, the selection of its text and Locked (read-only text).
class GridCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit GridCombo(QWidget *parent = nullptr);
    QString Text() const { return currentText(); }
    void setText(const QString &t);
    int SelStart() const;
    void setSelStart(int s);
    int SelLength() const;
    void setSelLength(int n);
    bool Locked() const;
    void setLocked(bool on);
    // The list's position of the selected entry, -1 for none.
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int i);
    // Adds an entry at a position of the list; the text and the selected entry stay.
    void insertEntry(int index, const QString &text, const QIcon &icon = QIcon(), const QVariant &data = QVariant());

signals:
    // The user picked an entry of the list.
    void Click();
};

// The image combo: items counted from 1, each with a key (unique), a text and a picture from
// ImageList1.
class ImageCombo : public GridCombo
{
    Q_OBJECT
public:
    explicit ImageCombo(QWidget *parent = nullptr);
    int ItemCount() const { return count(); }
    QString ItemText(int index1) const { return itemText(index1 - 1); }
    QString ItemKey(int index1) const;
    // Index 0 or one past the end appends; false (nothing added) for a key already held or a
    // place the list does not have.
    bool ItemAdd(int index1, const QString &key, const QString &text, const QString &imageKey);
    bool ItemRemove(int index1);
    void ItemsClear() { clear(); }
    // The selected item's position, 0 for none.
    int SelectedItem() const { return currentIndex() + 1; }
    void setSelectedItem(int index1);
};

// The date picker: its value is a date, shown and read as "yyyy-MM-dd", or no date at all.
class DatePicker : public QDateEdit
{
    Q_OBJECT
public:
    explicit DatePicker(QWidget *parent = nullptr);
    // "" when it holds no date.
    QString Value() const;
    // A date text ("yyyy-MM-dd") or "" for no date; false, with the value unchanged, for any
    // other text.
    bool setValue(const QString &text);
    void setToday();

signals:
    // The user changed the date.
    void Click();

private:
    bool m_setting = false;
};

} // namespace zavgrid
