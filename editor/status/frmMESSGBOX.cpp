/*
 * Shows a message with one of three button bars and hands the answer to the clsSTATUS object in
 * answerTo. The opener sets answerTo and the texts and shows a bar before the window appears,
 * because showEvent measures the texts to find the final height. Buttons store their answer and
 * close; closing passes through done() and Form_Unload, which fills in an answer if there is none.
 * Keys reach keyDown from the buttons' event filter or from keyPressEvent and end as clicks on the
 * same buttons.
 */
#include "frmMESSGBOX.h"

#include "platform/shell/Twips.h"
#include "startup/PictureBox.h"
#include "startup/Services.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsREGISTRY.h"
#include "startup/modMETRICS.h"
#include "startup/modSYSCOLORS.h"
#include "status/StatusDialogs.h"
#include "status/clsSTATUS.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

using statusdlg::colour;
using statusdlg::label;
using statusdlg::px;
using statusdlg::tw;

namespace {
// The three bars share one place, so only one may be shown. The explicit hide() also matters to
// MessageBoxKeyHandle, which tells the bar in use by its not being hidden.
QFrame *bar(QWidget *parent, const char *name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setGeometry(tw(225, 1935, 7350, 465));
    f->setFrameShape(QFrame::NoFrame);
    f->hide();
    return f;
}

// The position counts from the bar, not the window: a button at 5985 ends at 225 + 5985 + 1140 =
// 7350, inside the window's 7485.
QPushButton *button(QFrame *bar, const char *name, const char *caption, int x)
{
    auto *b = new QPushButton(QString::fromUtf8(caption), bar);
    b->setObjectName(name);
    b->setGeometry(tw(x, 0, 1140, 375));
    b->setAutoDefault(true); // Enter and Space press the button that has the focus
    return b;
}
} // namespace

frmMESSGBOX::frmMESSGBOX(QWidget *parent) : QDialog(parent)
{
    setObjectName("frmMESSGBOX");
    setWindowTitle("PelorinHTML");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(px(7485), px(2400));
    setFont(statusdlg::designFont("Tahoma", 8.25));

    picframWINDOW = new QWidget(this);
    picframWINDOW->setObjectName("picframWINDOW");
    picframWINDOW->setGeometry(tw(-45, -45, 7665, 1845));
    picframWINDOW->setAutoFillBackground(true);
    colour(picframWINDOW, QPalette::Window, Qt::white);

    picDESCRIPTION = new PictureBox(picframWINDOW);
    picDESCRIPTION->setObjectName("picDESCRIPTION");
    picDESCRIPTION->setGeometry(tw(0, 0, 915, 1860));
    colour(picDESCRIPTION, QPalette::Window, Qt::white);
    picDESCRIPTION->AutoRedraw = true;

    lblDESCRIPTION = label(picframWINDOW, "lblDESCRIPTION", tw(945, 225, 6150, 420), QColor(0, 0, 192));
    lblFILENAME = label(picframWINDOW, "lblFILENAME", tw(990, 675, 6405, 600), Qt::black);
    imgWARNING = new QLabel(picframWINDOW);
    imgWARNING->setObjectName("imgWARNING");
    imgWARNING->setGeometry(tw(900, 1215, 375, 375));
    imgWARNING->setPixmap(statusdlg::warningPicture());
    lblHELPTEXT = label(picframWINDOW, "lblHELPTEXT", tw(1440, 1305, 6045, 465), QColor(128, 128, 128));

    lneSHADOW = statusdlg::line(this, "lneSHADOW", QRect(0, px(1800), width(), 1), qint32(0x80000010));
    lneHIGHLIGHT = statusdlg::line(this, "lneHIGHLIGHT", QRect(0, px(1815), width(), 1), qint32(0x80000014));

    cframBTNBARYNC = bar(this, "cframBTNBARYNC");
    cframBTNBARYN = bar(this, "cframBTNBARYN");
    cframBTNBARO = bar(this, "cframBTNBARO");
    // created in the tab order: Yes(0), No(0), Cancel, Yes(1), No(1), Close
    btnYES[0] = button(cframBTNBARYNC, "btnYES", "&Yes", 3555);
    // Index 0 belongs to the three-button bar and index 1 to the two-button bar. Both buttons of a
    // pair have the same object name, so a search by name cannot tell them apart.
    btnNO[0] = button(cframBTNBARYNC, "btnNO", "&No", 4770);
    btnCANCEL = button(cframBTNBARYNC, "btnCANCEL", "Cancel", 5985);
    btnYES[1] = button(cframBTNBARYN, "btnYES", "&Yes", 4770);
    btnNO[1] = button(cframBTNBARYN, "btnNO", "&No", 5985);
    btnOK = button(cframBTNBARO, "btnOK", "&Close", 5985);

    // 6, 7 and 2 are the values Windows itself uses for Yes, No and Cancel.
    for (QPushButton *b : {btnYES[0], btnYES[1]})
        connect(b, &QPushButton::clicked, this, [this] { answer(6); });
    for (QPushButton *b : {btnNO[0], btnNO[1]})
        connect(b, &QPushButton::clicked, this, [this] { answer(7); });
    connect(btnCANCEL, &QPushButton::clicked, this, [this] { answer(2); });
    // Stores no answer of its own; Form_Unload then turns a 0 into 2 and leaves another value as
    // it was.
    connect(btnOK, &QPushButton::clicked, this, [this] { close(); });
    // Has to come after the last button is created, since it covers only those that exist by now.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->installEventFilter(this);

    Form_Load();
}

void frmMESSGBOX::Form_Load()
{
    // Override cursors stack up, so a return added before the restore below would leave the wait
    // cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (const QScreen *s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - QPoint(width() / 2, height() / 2));
    // Runs after the centring, so any position it sets wins.
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->FormDimensionsSetup(this, false);
    modMETRICS::FormFontsSetup(this);
    statusdlg::setPointSize(lblDESCRIPTION, 11);
    statusdlg::setPointSize(lblFILENAME, 9);
    statusdlg::setPointSize(lblHELPTEXT, 8);
    QApplication::restoreOverrideCursor();
}

void frmMESSGBOX::showEvent(QShowEvent *e)
{
    // A text longer than its line in the window font wraps; the lines below it, the button
    // bar and the window move down by what it takes more.
    int grown = 0;
    for (QLabel *l : {lblDESCRIPTION, lblFILENAME, lblHELPTEXT}) {
        // A label that cannot wrap reports -1 here, which gives a negative need and is skipped
        // like a text that fits.
        const int need = l->text().isEmpty() ? 0 : l->heightForWidth(l->width()) - l->height();
        if (need <= 0)
            continue;
        // Taken before the label grows, since the widgets to move are those that started below its
        // old bottom. At 15 twips to the pixel the headline spans 15 to 42; if it needs 16 pixels
        // more, the detail line goes from 45 to 61.
        const int below = l->geometry().bottom();
        l->resize(l->width(), l->height() + need);
        for (QWidget *w : picframWINDOW->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (w != l && w != picDESCRIPTION && w->y() > below)
                w->move(w->x(), w->y() + need);
        // A second show adds nothing for the same texts, as the labels have kept their new
        // heights.
        grown += need;
    }
    if (grown > 0) {
        // The old bottom again, read before the frame is resized. The two lines and all three bars
        // start at or below it, so whichever bar is shown moves along, its buttons with it.
        const int frameBottom = picframWINDOW->geometry().bottom();
        for (QWidget *w : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (w != picframWINDOW && w->y() >= frameBottom - px(60))
                w->move(w->x(), w->y() + grown);
        picframWINDOW->resize(picframWINDOW->width(), picframWINDOW->height() + grown);
        picDESCRIPTION->resize(picDESCRIPTION->width(), picDESCRIPTION->height() + grown);
        // A plain resize would be held to the old fixed size. The top left corner stays, so the
        // window grows downwards.
        setFixedSize(width(), height() + grown);
    }
    QDialog::showEvent(e);
}

void frmMESSGBOX::IconDraw(int Index)
{
    // Without both services the message simply appears with no icon.
    if (!svc::clsLIBRARY || !svc::clsREGISTRY)
        return;
    svc::clsLIBRARY->IconfromWindows(svc::clsREGISTRY->SpecialFLDRSystem() + "\\shell32.dll", picDESCRIPTION, 16,
                                     16, Index);
}

void frmMESSGBOX::answer(int value)
{
    // Must be stored before close(), which runs Form_Unload and would find 0 there and write 2.
    if (answerTo)
        answerTo->MessageBoxClick = value;
    close();
}

void frmMESSGBOX::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->FormDimensionsSave(this, false);
    // MessageBoxQuestionOpen sets 0 before showing the window, so 0 here means that no button
    // answered; a 6 or 7 stays.
    if (answerTo && answerTo->MessageBoxClick == 0)
        answerTo->MessageBoxClick = 2; // closed without a button: Cancel
}

void frmMESSGBOX::done(int r)
{
    Form_Unload();
    QDialog::done(r);
}

void frmMESSGBOX::MessageBoxKeyHandle(int key)
{
    // isHidden() looks at the bar's own state, not at whether the window is on screen. Codes 67,
    // 89 and 78 are the letters C, Y and N.
    if (!cframBTNBARYNC->isHidden()) {
        if (key == 27 || key == 67)
            btnCANCEL->click();
        else if (key == 89)
            btnYES[0]->click();
        else if (key == 78)
            btnNO[0]->click();
    } else if (!cframBTNBARYN->isHidden()) {
        // The Cancel button sits in a bar that is hidden here, yet click() asks only that a button
        // be enabled, so Esc still answers 2.
        if (key == 27)
            btnCANCEL->click();
        else if (key == 89)
            btnYES[1]->click();
        else if (key == 78)
            btnNO[1]->click();
    } else if (!cframBTNBARO->isHidden()) {
        if (key == 27)
            btnCANCEL->click();
        else if (key == 79)
            btnOK->click();
    }
}

// Gives Windows virtual key codes, which MessageBoxKeyHandle compares with. Y gives 89 and 5 gives
// 53.
int frmMESSGBOX::KeyCodeOf(int qtKey)
{
    if (qtKey == Qt::Key_Escape)
        return 27;
    if (qtKey == Qt::Key_F1)
        return 112;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey; // Qt numbers the letter keys by their capitals
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return qtKey;
    // Stands for keys this window does not handle, such as Enter, Tab and Space; keyDown leaves
    // them to Qt, so they still work on the focused button.
    return 0;
}

// The window sees every key first. True when the key was used up.
bool frmMESSGBOX::keyDown(int qtKey)
{
    const int code = KeyCodeOf(qtKey);
    if (code == 112) {
        statusdlg::HelpIndex();
        return true;
    }
    if (code == 0)
        return false;
    MessageBoxKeyHandle(code);
    // Letters count as used even when no button matches them. Digits, 48 to 57, lie below 'A' and
    // are passed on.
    return code == 27 || code >= 'A'; // Esc never closes the window by itself
}

bool frmMESSGBOX::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (keyDown(k->key()))
            return true;
    }
    // A key the button then ignores climbs to keyPressEvent and runs through keyDown again; that
    // does no harm, as such keys trigger nothing there.
    return QDialog::eventFilter(watched, event);
}

void frmMESSGBOX::keyPressEvent(QKeyEvent *e)
{
    if (keyDown(e->key()))
        return;
    QDialog::keyPressEvent(e);
}
