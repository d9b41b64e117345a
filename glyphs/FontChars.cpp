/*
 * Shows a list of font families beside a grid of 224 labels and turns mouse and key input on the
 * grid into a chosen character, a font name and signals for the host. Input on the grid and its
 * labels arrives through eventFilter, which hands it to cellMouse, gridKeyDown and gridTyped.
 * These move the highlight through CharSelect, while a new choice in the list runs
 * listSelectionChanged and FontChange. m_selected is the highlighted cell and m_lastClicked the
 * last one clicked with the mouse, so the two can differ. Character and name are stored before
 * Click or DblClick is raised, so handlers can read them.
 */
#include "FontChars.h"

#include "CodePage.h"
#include "modLIBTXT.h"
#include "platform/activex/ControlEvents.h"
#include "platform/activex/ControlFactory.h"
#include "platform/shell/Twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

using namespace zavglyphs;

namespace {

static platform::ControlRegistration reg("prjFNTCHR.FontChars", [](QWidget *p) -> QObject * { return new FontChars(p); });

// The grid has 16 columns and 14 rows. Cell 33, for example, holds code 65 ("A") and stands in
// column 1 of row 2, at 360 and 720 twips.
constexpr int kCellPitch = 360; // twips
constexpr int kCellSize = 375;  // neighbours overlap by 15
constexpr int kCell0Size = 372;

int px(int twips) { return platform::twipsToPixels(twips); }

void placeTwips(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(px(left), px(top), px(width), px(height));
}

// A label sized to its text at a place in twips.
QLabel *caption(const QString &text, QWidget *parent, int left, int top, const char *name)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->move(px(left), px(top));
    l->adjustSize();
    return l;
}

// Colours are copied from the application's palette at the time of the call, for the active,
// inactive and disabled state alike. A later change of that palette shows in a cell only when it
// is coloured again.
void setBack(QWidget *w, QPalette::ColorRole back, QPalette::ColorRole text)
{
    const QPalette app = QApplication::palette();
    QPalette p = w->palette();
    p.setColor(QPalette::Window, app.color(back));
    p.setColor(QPalette::Base, app.color(back));
    p.setColor(QPalette::WindowText, app.color(text));
    w->setPalette(p);
}

} // namespace

FontChars::FontChars(QWidget *parent)
    : QWidget(parent)
{
    QFont tahoma("Tahoma");
    tahoma.setPointSizeF(8.25);
    setFont(tahoma);
    // The widget is still hidden here, so Qt holds the resize event back until it is shown. By
    // then the children that layOut resizes exist.
    resize(px(8670), px(5925));

    lblFontsList = caption(tr("&Fonts list:"), this, 45, 75, "lblFontsList");
    cboFONTNAME = new QListWidget(this);
    cboFONTNAME->setObjectName("cboFONTNAME");
    cboFONTNAME->setSortingEnabled(true);
    placeTwips(cboFONTNAME, 45, 360, 2445, 5088);
    lblFontsList->setBuddy(cboFONTNAME);
    lblFAMOUNT = caption(tr("100 fonts"), this, 45, 5655, "lblFAMOUNT");
    lblCHARACTERSSEL = caption(tr("C&haracters:"), this, 2655, 75, "lblCHARACTERSSEL");

    txtframBORDER = new QLineEdit(this);
    txtframBORDER->setObjectName("txtframBORDER");
    txtframBORDER->setEnabled(false);
    placeTwips(txtframBORDER, 2655, 360, 5904, 5184);

    picFRAMECHARACTERS = new QWidget(this);
    picFRAMECHARACTERS->setObjectName("picFRAMECHARACTERS");
    picFRAMECHARACTERS->setAutoFillBackground(true);
    setBack(picFRAMECHARACTERS, QPalette::Base, QPalette::Text);
    picFRAMECHARACTERS->setFocusPolicy(Qt::StrongFocus);
    placeTwips(picFRAMECHARACTERS, 2712, 420, 5775, 5052);
    lblCHARACTERSSEL->setBuddy(picFRAMECHARACTERS);
    picFRAMECHARACTERS->installEventFilter(this);

    QFont cellFont("Arial");
    cellFont.setPointSizeF(13.5);
    for (int i = 0; i < CellCount; ++i) {
        auto *c = new QLabel(picFRAMECHARACTERS);
        c->setObjectName(QStringLiteral("lblChar(%1)").arg(i));
        c->setTextFormat(Qt::PlainText); // "&" and "<" show as themselves
        c->setAlignment(Qt::AlignCenter);
        c->setAutoFillBackground(true);
        // Without tracking, a label would get move events only while a button is down, and
        // MouseMove would not be raised for plain hovering.
        c->setMouseTracking(true);
        c->setFont(cellFont);
        const int size = i == 0 ? kCell0Size : kCellSize;
        placeTwips(c, kCellPitch * (i % 16), kCellPitch * (i / 16), size, size);
        c->installEventFilter(this);
        lblChar[size_t(i)] = c;
        // Cell 0 starts highlighted, in step with the initial 0 of m_selected.
        cellColours(i, i == 0, true);
    }

    lblSELECTED = caption(tr("Font: Symbol"), this, 2655, 5655, "lblSELECTED");
    Command1 = new QPushButton(this);
    Command1->setObjectName("Command1");
    placeTwips(Command1, 450, 1035, 1275, 420);
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, &FontChars::REFRESHCHARS);

    // The list is filled before its signal is connected, so filling it cannot reach
    // listSelectionChanged.
    FontsEnumerate();
    connect(cboFONTNAME, &QListWidget::itemSelectionChanged, this, &FontChars::listSelectionChanged);
    txtframBORDER->resize(txtframBORDER->width(), cboFONTNAME->height());
    REFRESHCHARS();
    layOut();
}

void FontChars::FontsEnumerate()
{
    modLIBTXT::FontsEnumerate(cboFONTNAME);
    modLIBTXT::FontsDropVertical(cboFONTNAME);
    // Counted after the vertical fonts are dropped, so the number matches the rows on show.
    lblFAMOUNT->setText(QString::number(cboFONTNAME->count()) + tr(" Fonts."));
    lblFAMOUNT->adjustSize();
}

void FontChars::REFRESHCHARS()
{
    for (int i = 0; i < CellCount; ++i)
        lblChar[size_t(i)]->setText(QString(AnsiChar(i + 32)));
}

// Only heights change, and they come from constants, not from the control's size: 14 * 372 - 90 =
// 5118 twips for the grid and 5238 for the frame around it. The list then copies the frame's
// height in pixels, so their lower edges keep in step.
void FontChars::layOut()
{
    const int cell0 = kCell0Size;
    const int pic = 14 * cell0 - 90;
    picFRAMECHARACTERS->resize(picFRAMECHARACTERS->width(), px(pic));
    txtframBORDER->resize(txtframBORDER->width(), px(pic + 120));
    cboFONTNAME->resize(cboFONTNAME->width(), txtframBORDER->height());
}

void FontChars::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    layOut();
}

void FontChars::FontChange(const QString &strFontName)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setUpdatesEnabled(false); // the cells are not drawn one by one while they change
    // Cell 0 speaks for the whole grid, since the loop below gives all cells the same family. The
    // cells start at 13.5 points, so the first change of family also takes them to 13.
    if (lblChar[0]->font().family() != strFontName) {
        for (QLabel *c : lblChar) {
            c->hide();
            QFont f = c->font();
            f.setFamily(strFontName);
            if (f.pointSizeF() != 13)
                f.setPointSize(13);
            f.setBold(false);
            f.setItalic(false);
            c->setFont(f);
            c->show();
        }
    }
    m_strFontName = strFontName;
    setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
    layOut();
    lblSELECTED->setText(tr("Font name: ") + strFontName);
    lblSELECTED->adjustSize();
}

void FontChars::FontSize(const QString &NewFontsize)
{
    bool ok = false;
    const double size = NewFontsize.trimmed().toDouble(&ok);
    if (!ok || size <= 0)
        return;
    for (QWidget *w : {static_cast<QWidget *>(cboFONTNAME), static_cast<QWidget *>(lblFontsList),
                       static_cast<QWidget *>(lblCHARACTERSSEL), static_cast<QWidget *>(lblFAMOUNT),
                       static_cast<QWidget *>(lblSELECTED)}) {
        QFont f = w->font();
        f.setPointSizeF(size);
        w->setFont(f);
        if (auto *l = qobject_cast<QLabel *>(w))
            l->adjustSize();
    }
}

void FontChars::Fontname(const QString &NewFontname)
{
    for (QWidget *w : {static_cast<QWidget *>(cboFONTNAME), static_cast<QWidget *>(lblFontsList),
                       static_cast<QWidget *>(lblCHARACTERSSEL), static_cast<QWidget *>(lblFAMOUNT),
                       static_cast<QWidget *>(lblSELECTED)}) {
        QFont f = w->font();
        f.setFamily(NewFontname);
        w->setFont(f);
        if (auto *l = qobject_cast<QLabel *>(w))
            l->adjustSize();
    }
}

void FontChars::Font(const QString &FontDisabled)
{
    // MatchFixedString ignores case, so "arial" finds "Arial". Making the entry current also
    // selects it, which runs listSelectionChanged and raises Click; an entry that is already
    // selected changes nothing and raises nothing.
    const QList<QListWidgetItem *> found = cboFONTNAME->findItems(FontDisabled, Qt::MatchFixedString);
    if (!found.isEmpty())
        cboFONTNAME->setCurrentItem(found.first());
}

void FontChars::FontCBODisabled(bool FontDisabled)
{
    cboFONTNAME->setEnabled(FontDisabled);
    QPalette p = cboFONTNAME->palette();
    const QColor back = QApplication::palette().color(FontDisabled ? QPalette::Base : QPalette::Button);
    // A disabled list paints from the Disabled group, so the colour has to be set in that group
    // too, not just in the active one.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(g, QPalette::Base, back);
    cboFONTNAME->setPalette(p);
}

// A list can have a current item that is not selected, for instance after it merely got the focus.
// Such an item does not count, and the result is then empty.
QString FontChars::listText() const
{
    const QListWidgetItem *item = cboFONTNAME->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void FontChars::cellColours(int i, bool selected, bool focused)
{
    if (!selected)
        setBack(lblChar[size_t(i)], QPalette::Base, QPalette::Text);
    else
        setBack(lblChar[size_t(i)], focused ? QPalette::Highlight : QPalette::Dark, QPalette::HighlightedText);
}

// The old cell is cleared before the new one is coloured, so choosing the same cell again leaves
// it highlighted. m_selected must change before setFocus, because the FocusIn branch of
// eventFilter colours the cell that m_selected names; with the old value two cells would be
// highlighted.
void FontChars::CharSelect(int n)
{
    cellColours(m_selected, false, true);
    cellColours(n, true, true);
    m_selected = short(n);
    picFRAMECHARACTERS->setFocus();
    m_strFontChar = lblChar[size_t(n)]->text();
    m_strFontName = listText();
    emit Click();
}

// m_lastClicked follows completed mouse clicks only. After a click on "A" (cell 33) and the Right
// key, the highlight is on "B", but choosing another font reports "A".
void FontChars::listSelectionChanged()
{
    FontChange(listText());
    // The last cell clicked with the mouse is reported again, wherever the highlight is.
    m_strFontChar = lblChar[size_t(m_lastClicked)]->text();
    m_strFontName = listText();
    emit Click();
}

// A left click raises Click, MouseDown, MouseUp and Click again: the first comes from CharSelect
// on the press, the last from the release. The second press of a double click arrives as its own
// event type and raises DblClick without MouseDown; it clears m_pressedCell, so the release after
// it raises MouseUp but no Click. Returning true keeps the event from the label.
bool FontChars::cellMouse(int i, QEvent *e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        break;
    default:
        return false;
    }
    auto *me = static_cast<QMouseEvent *>(e);
    short Shift = platform::ShiftCode(me->modifiers());
    // The position is relative to the cell, not to the grid.
    float X = float(platform::pixelsToTwips(me->position().x()));
    float Y = float(platform::pixelsToTwips(me->position().y()));
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        short Button = platform::ButtonCode(me->button());
        // The cell is selected only if no other button is held as well.
        if (me->button() == Qt::LeftButton && me->buttons() == Qt::LeftButton) {
            CharSelect(i);
            // Stored again because a Click handler run by CharSelect may have written these
            // properties.
            m_strFontChar = lblChar[size_t(i)]->text();
            m_strFontName = listText();
        }
        m_pressedCell = me->button() == Qt::LeftButton ? i : -1;
        emit MouseDown(Button, Shift, X, Y);
        return true;
    }
    case QEvent::MouseMove: {
        // For a move, button() is empty, so the held buttons are reported instead.
        short Button = platform::ButtonCode(me->buttons());
        emit MouseMove(Button, Shift, X, Y);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        short Button = platform::ButtonCode(me->button());
        emit MouseUp(Button, Shift, X, Y);
        // A click: pressed and released on the same cell.
        if (me->button() == Qt::LeftButton && m_pressedCell == i && lblChar[size_t(i)]->rect().contains(me->position().toPoint())) {
            m_lastClicked = short(i);
            m_strFontChar = lblChar[size_t(i)]->text();
            m_strFontName = listText();
            emit Click();
        }
        m_pressedCell = -1;
        return true;
    }
    case QEvent::MouseButtonDblClick:
        m_pressedCell = -1;
        m_strFontChar = lblChar[size_t(i)]->text();
        m_strFontName = listText();
        emit DblClick();
        return true;
    default:
        return false;
    }
}

// From cell 33 (row 2, column 1), Down goes to 49, Shift+Down to 209, Shift+Right to 47 and
// Shift+Up to 1. Plain Left and Right run on across row ends, so Right takes 31 to 32. A target of
// -1 means that the key moves nothing.
bool FontChars::gridKeyDown(QKeyEvent *ke)
{
    const int s = m_selected;
    const int r = s / 16;
    const int c = s % 16;
    // Masking drops the keypad flag, so arrows on the numeric keypad count as unmodified.
    const Qt::KeyboardModifiers mods = ke->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool none = mods == Qt::NoModifier;
    const bool shift = mods == Qt::ShiftModifier;
    int target = -1;
    switch (ke->key()) {
    case Qt::Key_Left:
        if (none && s > 0) target = s - 1;
        else if (shift) target = 16 * r;
        break;
    case Qt::Key_Right:
        if (none && s < CellCount - 1) target = s + 1;
        else if (shift) target = 16 * r + 15;
        break;
    case Qt::Key_Up:
        if (none && s >= 16) target = s - 16;
        else if (shift) target = c;
        break;
    case Qt::Key_Down:
        // 207 is the last cell of the last row but one; from 208 on there is no row below.
        if (none && s <= 207) target = s + 16;
        else if (shift) target = 208 + c;
        break;
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_End: target = CellCount - 1; break;
    case Qt::Key_PageDown: if (s <= 207) target = s + 16; break;
    case Qt::Key_PageUp: if (s >= 16) target = s - 16; break;
    default: break;
    }
    if (target >= 0)
        CharSelect(target);
    // The signals take references, so they need variables to bind to. What a handler writes there
    // is not read back, and the selection has already moved.
    short KeyCode = platform::KeyCode(ke->key());
    short Shift = platform::ShiftCode(ke->modifiers());
    emit KeyDown(KeyCode, Shift);
    return target >= 0;
}

// Runs after gridKeyDown for the same key press; arrows and other keys without text leave at the
// length test. A character found in the grid selects its cell, "a" (code 97) cell 65, and raises
// Click but no KeyPress. KeyPress is left for characters that no cell shows.
void FontChars::gridTyped(QKeyEvent *ke)
{
    QString typed = ke->text();
    if (ke->modifiers() & Qt::AltModifier)
        return;
    if ((ke->modifiers() & Qt::ControlModifier) && ke->key() >= Qt::Key_A && ke->key() <= Qt::Key_Z)
        typed = QChar(char16_t(ke->key() - Qt::Key_A + 1)); // the control character it types
    if (typed.size() != 1)
        return;
    for (int i = 0; i < CellCount; ++i) {
        if (lblChar[size_t(i)]->text() == typed) {
            CharSelect(i);
            m_strFontChar = lblChar[size_t(i)]->text();
            return;
        }
    }
    const int code = typed.at(0).unicode();
    // Enter stands for the highlighted cell, so its character is stored before KeyPress is raised.
    if (code == 13)
        m_strFontChar = lblChar[size_t(m_selected)]->text();
    // Codes above 0x7FFF do not fit a short and are reported as 0.
    short KeyAscii = short(code <= 0x7FFF ? code : 0);
    emit KeyPress(KeyAscii);
}

bool FontChars::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == picFRAMECHARACTERS) {
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto *ke = static_cast<QKeyEvent *>(e);
            if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab)
                return false; // focus moves on
            gridKeyDown(ke);
            gridTyped(ke);
            // The grid selects nothing with Escape: the window's cancel button takes it.
            return ke->key() != Qt::Key_Escape;
        }
        case QEvent::KeyRelease: {
            auto *ke = static_cast<QKeyEvent *>(e);
            // Releases made by auto-repeat are dropped, so a held key raises KeyDown repeatedly
            // but KeyUp once.
            if (ke->isAutoRepeat() || ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab)
                return false;
            short KeyCode = platform::KeyCode(ke->key());
            short Shift = platform::ShiftCode(ke->modifiers());
            emit KeyUp(KeyCode, Shift);
            return true;
        }
        // The selected cell is highlighted while the grid has the focus and dark without it. The
        // event still goes on to the widget.
        case QEvent::FocusIn:
            cellColours(m_selected, true, true);
            break;
        case QEvent::FocusOut:
            cellColours(m_selected, true, false);
            break;
        default:
            break;
        }
        return false;
    }
    if (auto *l = qobject_cast<QLabel *>(watched); l && l->parentWidget() == picFRAMECHARACTERS) {
        // A label that is not in the array yields CellCount and falls through to the base class.
        const int i = int(std::find(lblChar.begin(), lblChar.end(), l) - lblChar.begin());
        if (i < CellCount)
            return cellMouse(i, e);
    }
    return QWidget::eventFilter(watched, e);
}
