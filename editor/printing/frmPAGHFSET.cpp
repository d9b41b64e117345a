/*
 * Builds the dialog that chooses the header and footer items, places its controls by twip measures
 * and draws a small sample page beside them. The table from rows() ties a check box to its stored
 * value name, its text box or rule and its mark on the sample, and connecting, loading and
 * redrawing all loop over that table. Load reads the stored values and brings the sample in line,
 * and clicks then update the row they belong to. Nothing is written until OK, which stores the
 * check states and three of the texts and closes. The controls must exist before rows() is called,
 * because it copies their pointers.
 */
#include "frmPAGHFSET.h"

#include "HeaderFooter.h"
#include "clsPRINTING.h"
#include "platform/shell/Twips.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsREGISTRY.h"
#include "startup/modMETRICS.h"
#include "startup/modSYSCOLORS.h"
#include "startup/modTEXTLIB.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using platform::twipsToPixels;

namespace {

// Measures are in twips and relative to the widget's direct parent, so a control inside a holder
// is offset by the holder's own position.
void place(QWidget *w, double left, double top, double width, double height)
{
    w->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// A child widget does not paint its own background unless autoFillBackground is on. The colour is
// set for all palette groups at once, so it stays the same when the widget is disabled, as the
// sample page is.
void fill(QWidget *w, const QColor &c)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

// The colour codes have their top bit set and do not fit a signed literal, which is why callers
// cast them to qint32 first.
QColor sys(qint32 colour) { return modSYSCOLORS::ToQColor(colour); }

// A filled bar or a one-pixel rule on the sample page.
QFrame *bar(QWidget *parent, const char *name, double left, double top, double width, double height, const QColor &c)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    place(f, left, top, width, height);
    fill(f, c);
    return f;
}

// A field's bar: filled in the inactive caption colour, bordered in the active one.
QFrame *fieldBar(QWidget *parent, const char *name, double left, double top, double width, double height)
{
    QFrame *f = bar(parent, name, left, top, width, height, sys(qint32(0x80000003)));
    f->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette p = f->palette();
    // A plain box frame is drawn in the WindowText colour, so this sets the border while the fill
    // from bar() stays.
    p.setColor(QPalette::WindowText, sys(qint32(0x80000002)));
    f->setPalette(p);
    return f;
}

// The stored digits are 0 for unchecked, 1 for checked and 2 for partly checked. Qt numbers the
// last two the other way round, so the state must not be written as a plain cast. Load reads the
// same digits back.
QString stateText(Qt::CheckState s) { return QString::number(s == Qt::Checked ? 1 : s == Qt::PartiallyChecked ? 2 : 0); }

} // namespace

frmPAGHFSET::frmPAGHFSET(QWidget *parent)
    : DocumentDialog(parent, QStringLiteral("frmPAGHFSET"), QStringLiteral("Header and Footer"), Placement::Position,
                     Placement::Position)
{
    setModal(true);
    setFixedSize(twipsToPixels(9330), twipsToPixels(4980));

    framHEADERDETAILS = new QGroupBox(QStringLiteral(" Header "), this);
    framHEADERDETAILS->setObjectName(QStringLiteral("framHEADERDETAILS"));
    place(framHEADERDETAILS, 3285, 90, 5865, 2085);
    // The check boxes sit in a holder of their own while the text boxes sit directly in the group,
    // so their tops use different origins. The title check box is at 270 + 450 = 720 in the group,
    // beside its text box at 765.
    auto *head = new QWidget(framHEADERDETAILS);
    head->setObjectName(QStringLiteral("picframHEADER"));
    place(head, 180, 270, 2175, 1680);
    auto check = [](QWidget *parent, const char *name, const char *caption, double top) {
        auto *c = new QCheckBox(QString::fromLatin1(caption), parent);
        c->setObjectName(QString::fromLatin1(name));
        place(c, 0, top, 2130, 330);
        return c;
    };
    chkHEADDATE = check(head, "chkHEADDATE", "Enter a &date:", 0);
    chkHEADTITLE = check(head, "chkHEADTITLE", "Enter a &title:", 450);
    chkHEADTIME = check(head, "chkHEADTIME", "Enter the t&ime:", 900);
    chkHEADLINE = check(head, "chkHEADLINE", "Top &line:", 1350);
    auto text = [](QWidget *parent, const char *name, double left, double top, double width) {
        auto *t = new QLineEdit(parent);
        t->setObjectName(QString::fromLatin1(name));
        place(t, left, top, width, 330);
        return t;
    };
    txtHEADDATE = text(framHEADERDETAILS, "txtHEADDATE", 2340, 315, 2220);
    txtHEADTITLE = text(framHEADERDETAILS, "txtHEADTITLE", 2340, 765, 3375);
    txtHEADTIME = text(framHEADERDETAILS, "txtHEADTIME", 2340, 1215, 2220);
    lneHEADER = bar(framHEADERDETAILS, "lneHEADER", 2340, 1800, 3240, 15, sys(qint32(0x80000006)));

    framFOOTERETAILS = new QGroupBox(QStringLiteral(" Footer "), this);
    framFOOTERETAILS->setObjectName(QStringLiteral("framFOOTERETAILS"));
    place(framFOOTERETAILS, 3285, 2250, 5865, 2085);
    auto *foot = new QWidget(framFOOTERETAILS);
    foot->setObjectName(QStringLiteral("picframFOOTER"));
    place(foot, 180, 315, 2220, 1635);
    chkFOOTLINE = check(foot, "chkFOOTLINE", "Bottom lin&e:", 0);
    chkFOOTNAME = check(foot, "chkFOOTNAME", "Enter your &name:", 405);
    chkFOOTPGNO = check(foot, "chkFOOTPGNO", "&Page number:", 855);
    chkFOOTFILENAME = check(foot, "chkFOOTFILENAME", "File na&me:", 1305);
    lneFOOTER = bar(framFOOTERETAILS, "lneFOOTER", 2385, 450, 3240, 15, sys(qint32(0x80000006)));
    txtFOOTNAME = text(framFOOTERETAILS, "txtFOOTNAME", 2385, 675, 3300);
    txtFOOTPGNO = text(framFOOTERETAILS, "txtFOOTPGNO", 2385, 1125, 465);
    txtFOOTPGNO->setAlignment(Qt::AlignRight);
    // The page number here is a sample and cannot be edited. Load does not fill it and OK does not
    // store it.
    txtFOOTPGNO->setReadOnly(true);
    txtFOOTPGNO->setText(QStringLiteral("1"));
    txtFOOTFILENAME = text(framFOOTERETAILS, "txtFOOTFILENAME", 2385, 1575, 3300);

    framPREVIEW = new QGroupBox(QStringLiteral(" Preview "), this);
    framPREVIEW->setObjectName(QStringLiteral("framPREVIEW"));
    place(framPREVIEW, 135, 90, 2985, 4245);
    auto *preview = new QWidget(framPREVIEW);
    // The position is written as dialog coordinates minus the group's own corner at 135, 90, which
    // gives 90, 270 inside the group.
    place(preview, 225 - 135, 360 - 90, 2805, 3885);
    // Later siblings are stacked above earlier ones, so the shadow has to be created before the
    // page. It sticks out by 75 twips to the right and 60 below.
    shpSHADOW = bar(preview, "shpSHADOW", 630, 810, 1740, 2370, sys(qint32(0x8000000F)));
    picSAMPLEPAGE = bar(preview, "picSAMPLEPAGE", 555, 750, 1725, 2355, Qt::white);
    picSAMPLEPAGE->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Disabling the page disables the bars placed on it as well, so none of the sample takes
    // input.
    picSAMPLEPAGE->setEnabled(false);
    shpDATE = fieldBar(picSAMPLEPAGE, "shpDATE", 165, 165, 255, 60);
    shpPROJECTNAME = fieldBar(picSAMPLEPAGE, "shpPROJECTNAME", 525, 165, 555, 60);
    shpTIME = fieldBar(picSAMPLEPAGE, "shpTIME", 1200, 165, 255, 60);
    lneHEADERSAMPLE = bar(picSAMPLEPAGE, "lneHEADERSAMPLE", 135, 300, 1380, 15, sys(qint32(0x80000006)));
    // Three blocks of grey lines stand for the page's text.
    const double blockTops[3] = {435, 1005, 1530};
    for (double top : blockTops) {
        auto *block = bar(picSAMPLEPAGE, "framSAMPLE", top == 435 ? 210 : 225, top, 1200, 390, Qt::white);
        const double widths[5] = {600, 1365, 1365, 1365, 600};
        // The widths were measured for a block of 1365 and are scaled to this one of 1200: a full
        // line becomes 1200 and a short one about 527. The five lines start at 30, 105, 180, 255
        // and 330, which keeps the last one inside the height of 390.
        for (int i = 0; i < 5; ++i)
            bar(block, "lneSAMPLETEXT", 0, 30 + i * 75, widths[i] * 1200 / 1365, 15, QColor(0xE0, 0xE0, 0xE0));
    }
    lneFOOTERSAMPLE = bar(picSAMPLEPAGE, "lneFOOTERSAMPLE", 150, 2040, 1380, 15, sys(qint32(0x80000006)));
    shpNAME = fieldBar(picSAMPLEPAGE, "shpNAME", 180, 2130, 450, 60);
    shpPAGENO = fieldBar(picSAMPLEPAGE, "shpPAGENO", 720, 2130, 150, 60);
    shpFILENAME = fieldBar(picSAMPLEPAGE, "shpFILENAME", 975, 2130, 495, 60);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    place(btnOK, 5580, 4500, 1140, 375);
    btnCANCEL = new QPushButton(QStringLiteral("Cancel"), this);
    btnCANCEL->setObjectName(QStringLiteral("btnCANCEL"));
    place(btnCANCEL, 6795, 4500, 1140, 375);
    btnHELP = new QPushButton(QStringLiteral("&Help"), this);
    btnHELP->setObjectName(QStringLiteral("btnHELP"));
    place(btnHELP, 8010, 4500, 1140, 375);

    connect(btnOK, &QPushButton::clicked, this, &frmPAGHFSET::btnOK_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &frmPAGHFSET::btnCANCEL_Click);
    connect(btnHELP, &QPushButton::clicked, this, &frmPAGHFSET::btnHELP_Click);
    // The lambda copies the check box pointer, since the row itself is gone once the loop ends.
    // The clicked signal comes from the user and not from setCheckState, so Load can set the boxes
    // without running CheckClick.
    for (const Row &r : rows())
        connect(r.check, &QCheckBox::clicked, this, [this, box = r.check] { CheckClick(box); });
    // Unlike clicked, textChanged also fires when code sets the text, and Load has to allow for
    // that at its end.
    for (QLineEdit *t : {txtHEADDATE, txtHEADTITLE, txtHEADTIME, txtFOOTNAME, txtFOOTPGNO, txtFOOTFILENAME})
        connect(t, &QLineEdit::textChanged, btnOK, [this] { btnOK->setEnabled(true); });
}

// The second column holds the stored value names, which btnOK_Click spells out again, so a renamed
// value must change in both places. A row has either a text box or a rule of its own, and
// RowUpdate tells the two kinds apart by whether the text pointer is null.
QList<frmPAGHFSET::Row> frmPAGHFSET::rows() const
{
    return {
        {chkHEADDATE, "chkDate", txtHEADDATE, shpDATE, nullptr},
        {chkHEADTITLE, "chkTitle", txtHEADTITLE, shpPROJECTNAME, nullptr},
        {chkHEADTIME, "chkTime", txtHEADTIME, shpTIME, nullptr},
        {chkHEADLINE, "chkHLine", nullptr, lneHEADERSAMPLE, lneHEADER},
        {chkFOOTLINE, "chkFLine", nullptr, lneFOOTERSAMPLE, lneFOOTER},
        {chkFOOTNAME, "chkField1", txtFOOTNAME, shpNAME, nullptr},
        {chkFOOTPGNO, "chkPgNo", txtFOOTPGNO, shpPAGENO, nullptr},
        {chkFOOTFILENAME, "chkField2", txtFOOTFILENAME, shpFILENAME, nullptr},
    };
}

void frmPAGHFSET::Load()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    modMETRICS::FormFontsSetup(this);
    clsREGISTRY *reg = svc::clsREGISTRY;
    const QString key = HeaderFooter::SettingsKey();
    // Falls back to the given default when there is no settings service, so the dialog still opens
    // with usable contents.
    auto value = [&](const char *name, const QString &def) {
        return reg ? reg->StringLoad(modTEXTLIB::strHKCU, key, QString::fromLatin1(name), def) : def;
    };
    for (const Row &r : rows()) {
        // The stored text is read as a number: "1" checks the box and "2" checks it partly, while
        // unreadable text or another number such as "5" leaves it unchecked. Three states are
        // allowed just for a box stored as 2, so the others toggle between on and off.
        bool ok = false;
        const double v = value(r.value, QStringLiteral("0")).trimmed().toDouble(&ok);
        r.check->setTristate(ok && v == 2);
        r.check->setCheckState(!ok ? Qt::Unchecked
                               : v == 1 ? Qt::Checked
                               : v == 2 ? Qt::PartiallyChecked
                                        : Qt::Unchecked);
    }
    // The boxes show what is stored, so OK keeps it unless the user changes it.
    txtHEADTITLE->setText(value("txtTitle", HeaderFooter::DefaultTitle()).trimmed());
    txtFOOTNAME->setText(value("txtField1", reg ? reg->CompanyName() : QString()).trimmed());
    txtFOOTFILENAME->setText(value("txtField2", strPRINTFILENAME).trimmed());
    // Date and time come from one reading of the clock, so they cannot fall on either side of
    // midnight. They are not among the values OK stores.
    const QDateTime now = QDateTime::currentDateTime();
    txtHEADDATE->setText(HeaderFooter::DateText(now));
    txtHEADTIME->setText(now.toString(QStringLiteral("HH:mm:ss")));
    // Setting the check states ran no click handler, so the rows are brought in line here.
    HeaderFooterSampleUpdate();
    // Filling the text boxes above may have enabled OK through textChanged, so it is disabled
    // after them. It then stays off until the user changes something.
    btnOK->setEnabled(false);
    QApplication::restoreOverrideCursor();
}

void frmPAGHFSET::RowUpdate(const Row &r)
{
    // A partly checked box counts as off for the sample and the text box, though it is still
    // stored as 2.
    const bool on = r.check->checkState() == Qt::Checked;
    if (r.text) {
        r.text->setEnabled(on);
        QPalette p = r.text->palette();
        // window background when on, button face when off
        p.setColor(QPalette::Base, sys(qint32(on ? 0x80000005 : 0x8000000F)));
        r.text->setPalette(p);
        r.sample->setVisible(on);
    } else {
        // window text when on, button shadow when off
        fill(r.rule, sys(qint32(on ? 0x80000008 : 0x80000010)));
        r.sample->setVisible(on);
    }
}

void frmPAGHFSET::HeaderFooterSampleUpdate()
{
    for (const Row &r : rows())
        RowUpdate(r);
}

// Finds the row by its check box pointer and redraws that one alone; the other rows cannot have
// changed.
void frmPAGHFSET::CheckClick(QCheckBox *box)
{
    btnOK->setEnabled(true);
    for (const Row &r : rows())
        if (r.check == box)
            RowUpdate(r);
}

// Stores the eight check states and three texts, then closes. Without a settings service nothing
// is stored, but the dialog still closes as accepted.
void frmPAGHFSET::btnOK_Click()
{
    clsREGISTRY *reg = svc::clsREGISTRY;
    if (reg) {
        const QString key = HeaderFooter::SettingsKey();
        auto save = [&](const char *name, const QString &v) {
            reg->StringSave(modTEXTLIB::strHKCU, key, QString::fromLatin1(name), v);
        };
        save("chkFLine", stateText(chkFOOTLINE->checkState()));
        save("chkPgNo", stateText(chkFOOTPGNO->checkState()));
        save("chkField2", stateText(chkFOOTFILENAME->checkState()));
        save("chkField1", stateText(chkFOOTNAME->checkState()));
        save("chkTitle", stateText(chkHEADTITLE->checkState()));
        save("chkHLine", stateText(chkHEADLINE->checkState()));
        save("chkDate", stateText(chkHEADDATE->checkState()));
        save("chkTime", stateText(chkHEADTIME->checkState()));
        save("txtTitle", txtHEADTITLE->text());
        save("txtField1", txtFOOTNAME->text());
        const QString file = txtFOOTFILENAME->text();
        // The file text goes through FileNameFromPath first, so the stored value can differ from
        // what the box shows. Without that service it is stored as typed.
        save("txtField2", svc::clsFILEFOLDR ? svc::clsFILEFOLDR->FileNameFromPath(file, false) : file);
    }
    accept();
}

// There is nothing to undo, since no setting is written before OK.
void frmPAGHFSET::btnCANCEL_Click() { reject(); }

// Serves both the Help button and HelpPressed, and does nothing when the library service is
// absent.
void frmPAGHFSET::btnHELP_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(QStringLiteral("menufilepagesetupheaderfooter.html"));
}
