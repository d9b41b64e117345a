/*
 * Splits a clock reading into text parts, lists them in the layouts of the chosen clock and
 * inserts the current row. Opening and Current Time share a path: TimeSettingsLoad reads the clock
 * and the stored 12- or 24-hour choice and fills the list, then StoredRowSelect puts back the
 * selection that the refill dropped. The stored settings carry the state between these steps, so a
 * changed choice or row has to be saved before TimeSettingsLoad runs. m_clockChanging keeps
 * ClockChange from entering itself through that reload.
 */
#include "frmTIMEINST.h"

#include "InsertMenu.h"
#include "ToolLayout.h"

#include "controls/buttons/Separators.h"
#include "startup/Services.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsREGISTRY.h"
#include "startup/modMETRICS.h"
#include "startup/modNUMBERS.h"
#include "startup/modTEXTLIB.h"

#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>

#include <cmath>
#include <limits>

using namespace ToolLayout;

namespace {
const char *const kName = "frmTIMEINST";

// Pads on the left and cuts nothing: 5 gives "05" and 12 stays "12".
QString twoDigits(int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); }
} // namespace

// Hands out a reference to one function object shared by all dialogs, so assigning through it
// changes the source of later splits. A reading takes two calls, Clock()().
std::function<QTime()> &frmTIMEINST::Clock()
{
    static std::function<QTime()> clock = [] { return QTime::currentTime(); };
    return clock;
}

frmTIMEINST::TimeParts frmTIMEINST::TimeSplit(const QTime &t)
{
    TimeParts p;
    const int h = t.hour();
    p.hour24 = twoDigits(h);
    // Midnight and noon both read 12: hour 0 gives 12 am, 12 gives 12 pm and 13 gives 1 pm. Unlike
    // hour24 this is not padded.
    p.hour12 = QString::number(h > 12 ? h - 12 : (h == 0 ? 12 : h));
    p.minutes = twoDigits(t.minute());
    p.seconds = twoDigits(t.second());
    p.ampm = h > 11 ? QStringLiteral("pm") : QStringLiteral("am");
    return p;
}

// The "Format" setting stores a row's position, so another order here would change the layout a
// saved choice means. 13:05:09 gives "1:05:09 pm", "1:05 pm", "1 pm", "1:05:09" and "1:05", or
// "13:05:09", "13:05" and "13".
QStringList frmTIMEINST::TimeRows(const TimeParts &p, bool twelveHour)
{
    if (twelveHour)
        return {p.hour12 + ':' + p.minutes + ':' + p.seconds + ' ' + p.ampm, p.hour12 + ':' + p.minutes + ' ' + p.ampm,
                p.hour12 + ' ' + p.ampm, p.hour12 + ':' + p.minutes + ':' + p.seconds, p.hour12 + ':' + p.minutes};
    return {p.hour24 + ':' + p.minutes + ':' + p.seconds, p.hour24 + ':' + p.minutes, p.hour24};
}

frmTIMEINST::frmTIMEINST(QWidget *parent)
    : DocumentDialog(parent, QString::fromLatin1(kName), QStringLiteral("Time"), Placement::Position,
                     Placement::Position)
{
    setModal(false);
    FixedSize(this, 4755, 2970);
    lstTIMEFORMATS = Control<QListWidget>(this, "lstTIMEFORMATS", 135, 405, 2220, 1500);
    Label(this, "lblLIST", QStringLiteral("&List:"), 135, 135, lstTIMEFORMATS);
    framSETTINGS = new QGroupBox(QStringLiteral(" Settings "), this);
    framSETTINGS->setObjectName(QStringLiteral("framSETTINGS"));
    Place(framSETTINGS, 2520, 90, 2025, 1320);
    // Both options need the same parent: Qt makes radio buttons exclusive among siblings, and the
    // rest of the code reads only this one to know the clock.
    opt12HOUR = new QRadioButton(QStringLiteral("A&m/Pm"), framSETTINGS);
    opt12HOUR->setObjectName(QStringLiteral("opt12HOUR"));
    opt12HOUR->setChecked(true);
    Place(opt12HOUR, 240, 570, 1695, 300);
    opt24HOUR = new QRadioButton(QStringLiteral("24 h&our"), framSETTINGS);
    opt24HOUR->setObjectName(QStringLiteral("opt24HOUR"));
    Place(opt24HOUR, 240, 900, 1695, 300);
    Label(framSETTINGS, "lblFORMATS", QStringLiteral("Time &Formats:"), 150, 300, opt12HOUR);
    btnREFRESH = Button(this, "btnREFRESH", QStringLiteral("Current &Time"), 2520, 1530, 2025);
    btnREFRESH->setToolTip(QStringLiteral("Refresh List"));
    auto *bar = new sepbar(this);
    bar->setObjectName(QStringLiteral("sepbar1"));
    bar->setCaption(QString());
    Place(bar, -120, 1980, 4875, 240);
    btnINSERT = Button(this, "btnINSERT", QStringLiteral("&Insert"), 1035, 2160);
    btnINSERT->setDefault(true);
    btnCLOSE = Button(this, "btnCLOSE", QStringLiteral("&Close"), 2250, 2160);
    btnHELP = Button(this, "btnHELP", QStringLiteral("&Help"), 3465, 2160);

    // setChecked does not send clicked, so setting an option from code starts no ClockChange by
    // signal.
    connect(opt12HOUR, &QRadioButton::clicked, this, &frmTIMEINST::ClockChange);
    connect(opt24HOUR, &QRadioButton::clicked, this, &frmTIMEINST::ClockChange);
    // A click on the row that is already current changes no row, so it needs its own signal. The
    // handler below covers the keyboard and setCurrentRow, and skips the -1 of a list without a
    // current row.
    connect(lstTIMEFORMATS, &QListWidget::itemClicked, this, [this] { btnINSERT->setEnabled(true); });
    connect(lstTIMEFORMATS, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            btnINSERT->setEnabled(true);
    });
    connect(lstTIMEFORMATS, &QListWidget::itemDoubleClicked, this, &frmTIMEINST::lstTIMEFORMATS_DblClick);
    connect(btnREFRESH, &QPushButton::clicked, this, &frmTIMEINST::btnREFRESH_Click);
    connect(btnINSERT, &QPushButton::clicked, this, &frmTIMEINST::btnINSERT_Click);
    connect(btnCLOSE, &QPushButton::clicked, this, &frmTIMEINST::btnCLOSE_Click);
    connect(btnHELP, &QPushButton::clicked, this, &frmTIMEINST::btnHELP_Click);
}

QString frmTIMEINST::Setting(const char *value, const QString &fallback) const
{
    if (!svc::clsREGISTRY)
        return fallback;
    return svc::clsREGISTRY->StringLoad(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + kName + modTEXTLIB::strREGDETAILS,
                                        QString::fromLatin1(value), fallback);
}

void frmTIMEINST::SettingSave(const char *value, const QString &data)
{
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->StringSave(modTEXTLIB::strHKCU, modTEXTLIB::strREGROOT + kName + modTEXTLIB::strREGDETAILS,
                                     QString::fromLatin1(value), data);
}

int frmTIMEINST::StoredRow() const
{
    // A text that is no number counts as row 0, and so does a number no row can have (1e12).
    const double row = modNUMBERS::RoundEven(modNUMBERS::LeadingNumber(Setting("Format", QStringLiteral("0"))));
    // Checked while still a double, since converting NaN or an out-of-range double to int is
    // undefined in C++. A negative row can still come back, so callers test it against the list.
    if (!std::isfinite(row) || row < std::numeric_limits<int>::min() || row > std::numeric_limits<int>::max())
        return 0;
    return int(row);
}

void frmTIMEINST::Load()
{
    modMETRICS::FormFontsSetup(this);
    FontsApplied(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TimeSettingsLoad();
    StoredRowSelect();
    QApplication::restoreOverrideCursor();
}

void frmTIMEINST::done(int r)
{
    SettingSave("Time Format", opt12HOUR->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    // While Insert is disabled the stored row stays as it was.
    if (btnINSERT->isEnabled())
        SettingSave("Format", QString::number(lstTIMEFORMATS->currentRow()));
    DocumentDialog::done(r);
}

// Renders m_parts without reading the clock. Clearing drops the current row, so callers select one
// again afterwards.
void frmTIMEINST::TimeListFill()
{
    lstTIMEFORMATS->hide();
    lstTIMEFORMATS->clear();
    lstTIMEFORMATS->addItems(TimeRows(m_parts, opt12HOUR->isChecked()));
    lstTIMEFORMATS->show();
}

void frmTIMEINST::TimeSettingsLoad()
{
    m_parts = TimeSplit(Clock()());
    // "True", "1" and any other number but 0 read as the 12-hour clock; a text that is no truth
    // value leaves the option as it is.
    const QString stored = Setting("Time Format", QStringLiteral("1")).trimmed();
    bool twelve = opt12HOUR->isChecked();
    bool number = false;
    const double n = stored.toDouble(&number);
    if (stored.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        twelve = true;
    else if (stored.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        twelve = false;
    else if (number)
        twelve = n != 0;
    // Reached on opening with the 24-hour clock stored, because the constructor checks the 12-hour
    // option. ClockChange comes back into this method through btnREFRESH_Click, and
    // m_clockChanging ends the round there.
    if (twelve != opt12HOUR->isChecked()) {
        (twelve ? opt12HOUR : opt24HOUR)->setChecked(true);
        if (!m_clockChanging)
            ClockChange();
    }
    TimeListFill();
    // A refresh saves -1 when no row is current; as 0 it lets StoredRowSelect pick the first row.
    if (Setting("Format", QStringLiteral("0")).trimmed() == QLatin1String("-1"))
        SettingSave("Format", QStringLiteral("0"));
}

void frmTIMEINST::StoredRowSelect()
{
    const int row = StoredRow();
    if (row >= 0 && row < lstTIMEFORMATS->count())
        lstTIMEFORMATS->setCurrentRow(row);
    else
        // set through the view, so that the list's focus does not pick its first row
        lstTIMEFORMATS->setCurrentIndex(QModelIndex());
}

// The choice is saved first because the refresh reads it back, and the stored row is selected
// before the refresh because that saves the current row over it. Going from row 4 of the 12-hour
// list to the three 24-hour rows selects nothing, so -1 is saved, turned into 0, and row 0 ends up
// selected. Selecting a row also enables Insert again.
void frmTIMEINST::ClockChange()
{
    if (m_clockChanging)
        return;
    m_clockChanging = true;
    SettingSave("Time Format", opt12HOUR->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    btnINSERT->setEnabled(false);
    TimeListFill();
    const int row = StoredRow();
    if (row >= 0 && row < lstTIMEFORMATS->count())
        lstTIMEFORMATS->setCurrentRow(row);
    btnREFRESH_Click();
    m_clockChanging = false;
}

void frmTIMEINST::btnREFRESH_Click()
{
    SettingSave("Format", QString::number(lstTIMEFORMATS->currentRow()));
    TimeSettingsLoad();
    StoredRowSelect();
}

// Inserts the text as listed, not the time of the click, and leaves the dialog open.
void frmTIMEINST::btnINSERT_Click()
{
    const QListWidgetItem *row = lstTIMEFORMATS->currentItem();
    if (row && lstTIMEFORMATS->currentRow() >= 0)
        InsertMenu::Text(row->text());
}

void frmTIMEINST::lstTIMEFORMATS_DblClick()
{
    btnINSERT_Click();
    close();
}

void frmTIMEINST::btnCLOSE_Click()
{
    close();
}

void frmTIMEINST::btnHELP_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(QStringLiteral("menuinserttime.html"));
}
