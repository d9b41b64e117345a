/*
 * Lays out a month grid beside a list of date renderings and puts the selected rendering into the
 * document. The year box, the month box and lngSELECTEDDAY together hold the chosen date; a change
 * to one of them leads to CalendarBuild, which redraws the grid and then refills the list. The
 * same method sets lngFIRSTDAYCELL, which turns days into cells and back, so it must have run for
 * the shown month before a cell is selected. Load fills the month box and goes to today; done
 * saves the selected row, which each refill reads back.
 */
#include "frmDATEINST.h"

#include "InsertMenu.h"
#include "ToolLayout.h"

#include "controls/buttons/Separators.h"
#include "spinner/UpDown.h"
#include "startup/LabelFit.h"
#include "startup/Services.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsOBJECTS.h"
#include "startup/clsREGISTRY.h"
#include "startup/modMETRICS.h"
#include "startup/modSYSCOLORS.h"
#include "startup/modNUMBERS.h"
#include "startup/modTEXTLIB.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <cmath>

using namespace ToolLayout;

namespace {

const char *const kName = "frmDATEINST";
// Six weeks of seven days. Five would not do: a month of 31 days that begins in the last column,
// cell 6, ends in cell 36.
const int kCells = 42;

// The week starts on Monday, so columns 5 and 6 are Saturday and Sunday.
bool weekend(int cell) { return cell % 7 >= 5; }

// Both done and StoredFormat take the key from here, so the row is read where it was written.
QString settingsKey() { return modTEXTLIB::strREGROOT + kName + modTEXTLIB::strREGDETAILS; }

} // namespace

// Hands out a reference to a static function, so an assignment through it changes the source for
// the whole program. A caller needs two pairs of brackets: Today() is the function, Today()() the
// date.
std::function<QDate()> &frmDATEINST::Today()
{
    static std::function<QDate()> today = [] { return QDate::currentDate(); };
    return today;
}

std::function<DateRender::Names()> &frmDATEINST::NamesSource()
{
    // The locale is asked at each call, so no names are kept from one refill of the list to the
    // next.
    static std::function<DateRender::Names()> names = [] { return DateRender::Names::FromLocale(QLocale::system()); };
    return names;
}

frmDATEINST::frmDATEINST(QWidget *parent)
    : DocumentDialog(parent, QString::fromLatin1(kName), QStringLiteral("Date"), Placement::Position,
                     Placement::Position)
{
    setModal(false);
    FixedSize(this, 6120, 4605);

    lstDATEFORMATS = Control<QListWidget>(this, "lstDATEFORMATS", 180, 405, 2580, 3345);
    Label(this, "lblFORMATS", QStringLiteral("&Available formats:"), 180, 135, lstDATEFORMATS);
    auto *vbar = new sepvbar(this);
    vbar->setObjectName(QStringLiteral("sepvbar1"));
    Place(vbar, 2880, 225, 150, 3525);

    udnYEAR = Control<UpDown>(this, "udnYEAR", 3150, 405, 915, 330);
    udnYEAR->setMax(9999);
    udnYEAR->setMin(0);
    udnYEAR->setInterval(1);
    udnYEAR->setMaxLength(6);
    Label(this, "lblYEAR", QStringLiteral("&Year:"), 3150, 135, udnYEAR);
    cboMONTH = Control<QComboBox>(this, "cboMONTH", 4185, 405, 1365, 330);
    Label(this, "lblMONTH", QStringLiteral("&Month:"), 4185, 135, cboMONTH);
    btnDATE = Button(this, "btnDATE", QStringLiteral("!"), 5625, 405, 330, 330);
    btnDATE->setToolTip(QStringLiteral("Set to today's Date"));

    // Only the box drawn around the grid: disabled, it takes neither focus nor typing. The grid is
    // created after it and therefore lies on top.
    atxtBORDER = Control<QLineEdit>(this, "atxtBORDER", 3150, 1080, 2805, 2670);
    atxtBORDER->setEnabled(false);
    picFRAMEMONTH = Control<QWidget>(this, "picFRAMEMONTH", 3240, 1125, 2625, 2490);
    // A plain widget takes no focus by default; without this the arrow keys would not reach the
    // grid's event filter.
    picFRAMEMONTH->setFocusPolicy(Qt::StrongFocus);
    picFRAMEMONTH->setAutoFillBackground(true);
    picFRAMEMONTH->setBackgroundRole(QPalette::Base);
    picFRAMEMONTH->installEventFilter(this);
    Label(this, "lblDAY(7)", QStringLiteral("&Day:"), 3150, 810, picFRAMEMONTH);
    const char *const letters[] = {"M", "T", "W", "T", "F", "S", "S"};
    const int letterLeft[] = {180, 570, 855, 1230, 1620, 1950, 2295};
    for (int d = 0; d < 7; ++d)
        Label(picFRAMEMONTH, QString("lblDAY(%1)").arg(d).toLatin1().constData(), QString::fromLatin1(letters[d]),
              letterLeft[d], 135);
    // Cells run row by row: the remainder by 7 is the column, the quotient the row. Cell 16 is
    // column 2 of row 2, at left 120 + 690 = 810 and top 450 + 630 = 1080.
    for (int cell = 0; cell < kCells; ++cell) {
        auto *l = new QLabel(picFRAMEMONTH);
        l->setObjectName(QString("lblDAYNO(%1)").arg(cell));
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        l->installEventFilter(this);
        Place(l, 120 + 345 * (cell % 7), 450 + 315 * (cell / 7), 315, 285);
        // A label's position in this vector is its cell number; eventFilter relies on that to turn
        // a clicked label into a cell.
        lblDAYNO << l;
    }

    auto *bar = new sepbar(this);
    bar->setObjectName(QStringLiteral("sepbar1"));
    bar->setCaption(QString());
    Place(bar, -135, 3870, 6180, 240);
    btnINSERT = Button(this, "btnINSERT", QStringLiteral("&Insert"), 2385, 4140);
    btnINSERT->setDefault(true);
    btnCLOSE = Button(this, "btnCLOSE", QStringLiteral("&Close"), 3600, 4140);
    btnHELP = Button(this, "btnHELP", QStringLiteral("&Help"), 4815, 4140);

    // Connected last, when all the day labels exist, because CalendarBuild goes through the whole
    // vector.
    connect(cboMONTH, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { CalendarBuild(); });
    connect(udnYEAR, &UpDown::Change, this, [this] { CalendarBuild(); });
    // The key arrives by reference, so the library's answer replaces it; without the library it
    // stays as typed.
    connect(udnYEAR, &UpDown::KeyPress, this, [](short &KeyAscii) {
        if (svc::clsLIBRARY)
            KeyAscii = short(svc::clsLIBRARY->KeyLock(KeyAscii, false, QString()));
    });
    // A double click inserts and closes, whereas the Insert button leaves the window open for
    // more.
    connect(lstDATEFORMATS, &QListWidget::itemDoubleClicked, this, [this] {
        DateInsert();
        close();
    });
    connect(btnDATE, &QPushButton::clicked, this, &frmDATEINST::btnDATE_Click);
    connect(btnINSERT, &QPushButton::clicked, this, &frmDATEINST::btnINSERT_Click);
    connect(btnCLOSE, &QPushButton::clicked, this, &frmDATEINST::btnCLOSE_Click);
    connect(btnHELP, &QPushButton::clicked, this, &frmDATEINST::btnHELP_Click);
}

void frmDATEINST::Load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cboMONTH->hide();
    modMETRICS::FormFontsSetup(this);
    FontsApplied(this);
    if (svc::clsOBJECTS)
        svc::clsOBJECTS->ComboDropDownSize(cboMONTH, 12);
    // Filling the emptied box selects its first item and so already builds the grid, for January.
    // The box stays hidden until today's month has replaced it.
    cboMONTH->clear();
    // The list names the months in English; the renderings use the user's names.
    cboMONTH->addItems({"January", "February", "March", "April", "May", "June", "July", "August", "September",
                        "October", "November", "December"});
    // Must follow the filling: an empty box has no month to select.
    btnDATE_Click();
    cboMONTH->show();
    QApplication::restoreOverrideCursor();
    btnDATE->resize(btnDATE->width(), cboMONTH->height());
    // The longest rendering of today, in the window's font, reads whole.
    LabelFit::ListToItems(lstDATEFORMATS);
}

// Saves the row and not its text, since the text changes with the date. With nothing selected it
// saves -1, which StoredFormat reads as 0, the first row.
void frmDATEINST::done(int r)
{
    const QList<QListWidgetItem *> selected = lstDATEFORMATS->selectedItems();
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, settingsKey(), QStringLiteral("Format"),
                                     QString::number(selected.isEmpty() ? -1 : lstDATEFORMATS->row(selected.first())));
    DocumentDialog::done(r);
}

qint64 frmDATEINST::ShownYear() const
{
    return DateRender::ShownYear(udnYEAR->Text(), Today()().year());
}

int frmDATEINST::ShownMonth() const
{
    // The index is -1 while the box is empty, as during its refilling; the bound turns that into
    // January, so callers get a month from 1 to 12.
    return qBound(1, cboMONTH->currentIndex() + 1, 12);
}

// Rebuilds the grid in a fixed order: blank all cells, number the days, correct the selected day,
// refill the list, highlight the day. It leaves lngCURRENTCELL, the keyboard's cell, as it was.
void frmDATEINST::CalendarBuild()
{
    // The system colours of the desktop scheme; style sheets, as a program style may override
    // a palette.
    auto look = [](QLabel *l, qint32 back, qint32 text) {
        l->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: %2; }")
                             .arg(modSYSCOLORS::ToQColor(back).name(), modSYSCOLORS::ToQColor(text).name()));
    };
    constexpr qint32 kButtonFace = qint32(0x8000000F), kButtonShadow = qint32(0x80000010);
    constexpr qint32 kWindowText = qint32(0x80000008), kHighlight = qint32(0x8000000D);
    constexpr qint32 kHighlightText = qint32(0x8000000E);
    // All cells are blanked first, as the month shown before may have used others. Empty text
    // marks a cell without a day for CellSelect and CalendarKey; the disabled state keeps clicks
    // off it.
    for (int cell = 0; cell < kCells; ++cell) {
        QLabel *l = lblDAYNO[cell];
        l->setText(QString());
        l->setEnabled(false);
        look(l, weekend(cell) ? kButtonShadow : kButtonFace, kWindowText);
        l->setFont(QFont(QStringLiteral("Tahoma"), 10));
    }
    const qint64 year = ShownYear();
    const int month = ShownMonth();
    lngFIRSTDAYCELL = DateRender::Weekday(year, month, 1);
    lngMONTHDAYS = DateRender::MonthDays(year, month);
    // Day d goes into cell lngFIRSTDAYCELL + d - 1: a month of 30 days that starts on a Wednesday,
    // cell 2, fills cells 2 to 31.
    for (int d = 1; d <= lngMONTHDAYS; ++d) {
        QLabel *l = lblDAYNO[lngFIRSTDAYCELL + d - 1];
        l->setText(QString::number(d));
        l->setEnabled(true);
    }
    // A day the new month lacks becomes the 1st, not the month's last day: from 31 January to
    // February gives 1 February. This comes before the list and the highlight, which both use the
    // day.
    if (lngSELECTEDDAY > lngMONTHDAYS || lngSELECTEDDAY < 1)
        lngSELECTEDDAY = 1;
    DateFormatsFill();
    look(lblDAYNO[lngFIRSTDAYCELL + lngSELECTEDDAY - 1], kHighlight, kHighlightText);
}

// Makes a cell the keyboard's current one and, if it holds a day, chooses that day: with the 1st
// in cell 2, cell 10 is day 9. A blank cell leaves the chosen date alone; a number outside the
// grid is ignored.
void frmDATEINST::CellSelect(int cell)
{
    if (cell < 0 || cell >= kCells)
        return;
    if (!lblDAYNO[cell]->text().isEmpty()) {
        lngSELECTEDDAY = cell - lngFIRSTDAYCELL + 1;
        CalendarBuild();
    }
    lngCURRENTCELL = cell;
}

// Moves the current cell within the shown month; no key here changes the month. Arrows with Ctrl
// or Alt move nothing, while Home, End and the page keys ignore the modifiers.
void frmDATEINST::CalendarKey(int key, Qt::KeyboardModifiers mods)
{
    const bool plain = !(mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    const bool shift = (mods & Qt::ShiftModifier) && !(mods & (Qt::ControlModifier | Qt::AltModifier));
    auto holdsDay = [this](int cell) { return cell >= 0 && cell < kCells && !lblDAYNO[cell]->text().isEmpty(); };
    // A plain arrow moves only onto a day; Shift with an arrow aims at the same cell and may
    // stop on a blank one, as Home and End do.
    auto arrow = [&](bool allowed, int target) {
        if (!allowed)
            return;
        if (shift || holdsDay(target))
            CellSelect(target);
    };
    const bool arrowMods = plain || shift;
    switch (key) {
    case Qt::Key_Left:
        // Left and Right run on across the rows: Left from cell 7, a Monday, goes to cell 6, the
        // Sunday above.
        if (arrowMods)
            arrow(lngCURRENTCELL > 0, lngCURRENTCELL - 1);
        break;
    case Qt::Key_Right:
        if (arrowMods)
            arrow(lngCURRENTCELL < kCells - 1, lngCURRENTCELL + 1);
        break;
    case Qt::Key_Up:
        if (arrowMods)
            arrow(lngCURRENTCELL >= 7, lngCURRENTCELL - 7);
        break;
    case Qt::Key_Down:
        // 34 is the last cell with a row below it: 34 + 7 = 41, the grid's last cell.
        if (arrowMods)
            arrow(lngCURRENTCELL <= 34, lngCURRENTCELL + 7);
        break;
    case Qt::Key_Home:
        // Cell 0 is blank unless the month starts on a Monday; the current cell then moves there
        // and the chosen day stays.
        CellSelect(0);
        break;
    case Qt::Key_End:
        CellSelect(kCells - 1);
        break;
    case Qt::Key_PageDown:
        // One week down, as with the Down key, but it may stop on a blank cell without Shift.
        if (lngCURRENTCELL <= 34)
            CellSelect(lngCURRENTCELL + 7);
        break;
    case Qt::Key_PageUp:
        if (lngCURRENTCELL >= 7)
            CellSelect(lngCURRENTCELL - 7);
        break;
    default:
        break;
    }
    CalendarBuild();
}

bool frmDATEINST::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == picFRAMEMONTH && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        static const QList<int> keys = {Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,      Qt::Key_Down,
                                        Qt::Key_Home, Qt::Key_End,    Qt::Key_PageUp,  Qt::Key_PageDown};
        // These keys end here, so the dialog does not also use the arrows to move the focus. Other
        // keys go on to the base class.
        if (keys.contains(k->key())) {
            CalendarKey(k->key(), k->modifiers());
            return true;
        }
        return DocumentDialog::eventFilter(watched, event);
    }
    // A blank cell is disabled: it takes no clicks (its filter would still see them).
    if (auto *cell = qobject_cast<QLabel *>(watched); cell && cell->isEnabled() && lblDAYNO.contains(cell)) {
        if (event->type() == QEvent::MouseButtonPress) {
            CellSelect(int(lblDAYNO.indexOf(cell)));
            // With the focus on the grid, the arrow keys carry on from the clicked cell.
            if (isVisible())
                picFRAMEMONTH->setFocus(Qt::MouseFocusReason);
            return true;
        }
        // The first press of the double click has already chosen the day and refilled the list, so
        // the rendering inserted is of that day.
        if (event->type() == QEvent::MouseButtonDblClick) {
            DateInsert();
            close();
            return true;
        }
    }
    return DocumentDialog::eventFilter(watched, event);
}

// --- The renderings ------------------------------------------------------------------------------

int frmDATEINST::StoredFormat() const
{
    const QString stored = svc::clsREGISTRY ? svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, settingsKey(),
                                                                          QStringLiteral("Format"), QStringLiteral("0"))
                                            : QStringLiteral("0");
    bool ok = false;
    const double v = stored.trimmed().toDouble(&ok);
    // Text that is no number, "nan", "inf" and the -1 of an empty selection all give the first
    // row.
    if (!ok || !std::isfinite(v) || v < 0)
        return 0;
    // Cut off before the conversion, because a double too large for an int has no defined result.
    // The limit lies far beyond the list, so no row gets selected.
    return v > 1e6 ? 1000000 : int(modNUMBERS::RoundEven(v));
}

void frmDATEINST::DateFormatsFill()
{
    lstDATEFORMATS->hide();
    lstDATEFORMATS->clear();
    lstDATEFORMATS->addItems(DateRender::Renderings(ShownYear(), ShownMonth(), lngSELECTEDDAY, NamesSource()()));
    const int index = StoredFormat();
    // A stored row past the end leaves the list without a selection, and DateInsert then inserts
    // nothing.
    if (index < lstDATEFORMATS->count())
        lstDATEFORMATS->setCurrentRow(index);
    lstDATEFORMATS->setEnabled(true);
    lstDATEFORMATS->show();
}

void frmDATEINST::DateInsert()
{
    const QList<QListWidgetItem *> selected = lstDATEFORMATS->selectedItems();
    if (!selected.isEmpty())
        InsertMenu::Text(selected.first()->text());
}

// The day is set after the boxes, because changing the month already rebuilds the grid and may
// reset the day. If today is 29 February 2024 and the box still says 2023, a day set first would
// fall back to 1.
void frmDATEINST::btnDATE_Click()
{
    const QDate today = Today()();
    cboMONTH->setCurrentIndex(today.month() - 1);
    udnYEAR->setText(QString::number(today.year()).rightJustified(4, QLatin1Char('0')));
    lngSELECTEDDAY = today.day();
    // Needed even after the boxes' own rebuilds: they ran with the old day, or not at all if
    // today's month was already shown.
    CalendarBuild();
    // Only now does lngFIRSTDAYCELL belong to today's month.
    lngCURRENTCELL = lngFIRSTDAYCELL + lngSELECTEDDAY - 1;
}

void frmDATEINST::btnINSERT_Click()
{
    DateInsert();
}

void frmDATEINST::btnCLOSE_Click()
{
    close();
}

void frmDATEINST::btnHELP_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(QStringLiteral("menuinsertdate.html"));
}
