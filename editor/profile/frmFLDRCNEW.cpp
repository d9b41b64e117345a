/*
 * Asks for a name and creates one folder under a given parent. The hidden txtPREVIOUSFILENAME has
 * to hold the parent, a path or a special name, and FullPath joins it with the typed name. A
 * change of the name runs txtFILENAME_Change, which decides whether Create can be pressed. On
 * success btnCREATE_Click leaves the new path in strNEWFOLDERPATH and accepts the dialog;
 * btnCANCEL_Click clears it.
 */
#include "frmFLDRCNEW.h"

#include "controls/buttons/Separators.h"
#include "platform/shell/Twips.h"
#include "startup/PictureBox.h"
#include "startup/Services.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsREGISTRY.h"
#include "startup/modMETRICS.h"
#include "startup/modTEXTLIB.h"
#include "status/StatusDialogs.h"
#include "status/clsSTATUS.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QString strNEWFOLDERPATH;

namespace {
constexpr long kMessageCannotCreate = 37;

using statusdlg::tw;
} // namespace

frmFLDRCNEW::frmFLDRCNEW(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFLDRCNEW"));
    setWindowTitle(QStringLiteral("New Folder"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    picICON = new PictureBox(this);
    picICON->setObjectName(QStringLiteral("picICON"));
    picICON->setGeometry(tw(180, 90, 735, 600));
    lblFILENAME = new QLabel(QStringLiteral("&Folder name:"), this);
    lblFILENAME->setObjectName(QStringLiteral("lblFILENAME"));
    txtFILENAME = new QLineEdit(this);
    txtFILENAME->setObjectName(QStringLiteral("txtFILENAME"));
    txtFILENAME->setGeometry(tw(2160, 225, 3165, 330));
    lblFILENAME->setBuddy(txtFILENAME);
    auto *sep = new sepbar(this);
    sep->setObjectName(QStringLiteral("sepbar1"));
    sep->setGeometry(tw(-135, 630, 5505, 150));
    btnCREATE = new QPushButton(QStringLiteral("&Create"), this);
    btnCREATE->setObjectName(QStringLiteral("btnCREATE"));
    btnCREATE->setGeometry(tw(2970, 900, 1140, 375));
    btnCREATE->setDefault(true);
    btnCREATE->setEnabled(false);
    btnCANCEL = new QPushButton(QStringLiteral("Cancel"), this);
    btnCANCEL->setObjectName(QStringLiteral("btnCANCEL"));
    btnCANCEL->setGeometry(tw(4185, 900, 1140, 375));
    btnCANCEL->setAutoDefault(false);
    // No change signal is connected to this box, so its text has to be set before a name is typed;
    // otherwise Create keeps the state worked out for the earlier parent until the name changes
    // again.
    txtPREVIOUSFILENAME = new QLineEdit(this);
    txtPREVIOUSFILENAME->setObjectName(QStringLiteral("txtPREVIOUSFILENAME"));
    txtPREVIOUSFILENAME->hide();

    connect(txtFILENAME, &QLineEdit::textChanged, this, &frmFLDRCNEW::txtFILENAME_Change);
    connect(btnCREATE, &QPushButton::clicked, this, &frmFLDRCNEW::btnCREATE_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &frmFLDRCNEW::btnCANCEL_Click);
    statusdlg::helpOnF1(this);

    // Load
    QApplication::setOverrideCursor(Qt::WaitCursor);
    modMETRICS::FormFontsSetup(this);
    // The label stands whole before its box in the system font.
    lblFILENAME->adjustSize();
    const QRect box = txtFILENAME->geometry();
    lblFILENAME->move(tw(945, 0, 0, 0).left(), box.top() + (box.height() - lblFILENAME->height()) / 2);
    // QRect::right() is left + width - 1, hence the + 1 here and below. A box at 144 with width
    // 211 has right() 354; if the label and its gap end at 160, the new width is 354 + 1 - 160 =
    // 195 and right() stays 354.
    const int right = lblFILENAME->geometry().right() + 1 + tw(90, 0, 0, 0).left();
    if (right > box.left())
        txtFILENAME->setGeometry(right, box.top(), box.right() + 1 - right, box.height());
    setFixedSize(tw(0, 0, 5490, 1365).size());
    // The size is fixed first, because rect().center() has to be that of the final dialog.
    if (owner)
        move(owner->window()->geometry().center() - rect().center());
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->FormDimensionsSetup(this, false);
    if (svc::clsLIBRARY && svc::clsREGISTRY)
        svc::clsLIBRARY->IconfromWindows(svc::clsREGISTRY->SpecialFLDRSystem() + QStringLiteral("/shell32.dll"), picICON, 0,
                                         0, 205);
    // Override cursors stack, so a way out of the constructor before this line would leave the
    // wait cursor on for the whole program.
    QApplication::restoreOverrideCursor();
}

QString frmFLDRCNEW::FullPath() const
{
    const QString given = txtPREVIOUSFILENAME->text();
    QString parent = given;
    if (given == modTEXTLIB::strDESKTOP && svc::clsREGISTRY)
        parent = svc::clsREGISTRY->SpecialFLDRDesktop();
    else if (given == modTEXTLIB::strMYDOCUMENTS && svc::clsREGISTRY)
        parent = svc::clsREGISTRY->SpecialFLDRMyDocuments();
    if (svc::clsFILEFOLDR)
        parent = svc::clsFILEFOLDR->FileSlashCheck(parent);
    return parent + txtFILENAME->text();
}

void frmFLDRCNEW::txtFILENAME_Change()
{
    // Without the file service the test for an existing folder is left out, and mkdir in
    // btnCREATE_Click is then what refuses a name that is taken.
    btnCREATE->setEnabled(!txtFILENAME->text().isEmpty()
                          && !(svc::clsFILEFOLDR && svc::clsFILEFOLDR->FolderExists(FullPath())));
}

void frmFLDRCNEW::btnCREATE_Click()
{
    if (!btnCREATE->isEnabled())
        return;
    const QString path = FullPath();
    // Only inside a folder that is there: a parent that names no folder ("My Computer") would
    // put the new one wherever the program happens to run, and a NUL would cut the name short.
    const QFileInfo parent(QFileInfo(path).path());
    // The order matters: mkdir stands last, so it runs only when the checks before it have passed.
    // It makes a single level, so a name such as a/b works only when a is already there.
    if (!QDir::isAbsolutePath(path) || path.contains(QChar(0)) || !parent.isDir() || !QDir().mkdir(path)) {
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(kMessageCannotCreate, path, QString());
        return;
    }
    strNEWFOLDERPATH = path;
    accept();
}

void frmFLDRCNEW::btnCANCEL_Click()
{
    strNEWFOLDERPATH.clear();
    reject();
}

// QDialog's accept and reject both come through here, so FormDimensionsSave runs after Create as
// well as after Cancel.
void frmFLDRCNEW::done(int r)
{
    if (svc::clsREGISTRY)
        svc::clsREGISTRY->FormDimensionsSave(this, false);
    QDialog::done(r);
}
