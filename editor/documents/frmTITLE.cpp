/*
 * Lets the user edit the title of the active page. Load remembers the document's window, finds the
 * title in its source and shows it; btnOK_Click puts the new text into the source, writes the
 * working copy, and only then updates the source and the page editor. The title as found stays in
 * the text field's "Tag" property, which links the two steps.
 */
#include "frmTITLE.h"

#include "ActiveDocument.h"
#include "DocumentDialogText.h"
#include "clsDOCUMENTS.h"
#include "docwindows/WorkingCopy.h"
#include "mainwindow/MainWindow.h"
#include "controls/buttons/Separators.h"
#include "platform/shell/Twips.h"
#include "startup/Forms.h"
#include "startup/PictureBox.h"
#include "startup/Services.h"
#include "startup/clsLIBRARY.h"
#include "startup/clsREGISTRY.h"
#include "startup/modMETRICS.h"
#include "status/clsSTATUS.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

frmTITLE::frmTITLE(QWidget *parent)
    : DocumentDialog(parent, QStringLiteral("frmTITLE"), QStringLiteral("Page Title"),
                     Placement::Position, Placement::None)
{
    picICON = new PictureBox(this);
    picICON->setObjectName(QStringLiteral("picICON"));
    picICON->setFixedSize(32, 32);
    lblMETATITLE = new QLabel(QStringLiteral("&Title:"), this);
    lblMETATITLE->setObjectName(QStringLiteral("lblMETATITLE"));
    txtBORDERMETATITLE = new QPlainTextEdit(this);
    txtBORDERMETATITLE->setObjectName(QStringLiteral("txtBORDERMETATITLE"));
    txtBORDERMETATITLE->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without this, Tab would be typed into the title instead of moving on to the buttons.
    txtBORDERMETATITLE->setTabChangesFocus(true);
    lblMETATITLE->setBuddy(txtBORDERMETATITLE);
    auto *sepbar1 = new sepbar(this);
    sepbar1->setObjectName(QStringLiteral("sepbar1"));
    sepbar1->setFixedHeight(platform::twipsToPixels(240));
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCANCEL = new QPushButton(QStringLiteral("Cancel"), this);
    btnCANCEL->setObjectName(QStringLiteral("btnCANCEL"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(picICON, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(lblMETATITLE, 0, 1);
    grid->addWidget(txtBORDERMETATITLE, 1, 1);
    grid->addWidget(sepbar1, 2, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCANCEL);
    grid->addLayout(buttons, 3, 0, 1, 2);
    setFixedSize(400, 220);
    setCentredOnScreen(true);

    // A multi-line field takes Enter as a line break, so the default button would not get the key
    // without this.
    EnterRunsDefault(txtBORDERMETATITLE, btnOK);
    connect(btnOK, &QPushButton::clicked, this, &frmTITLE::btnOK_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &QDialog::reject);
}

void frmTITLE::Load()
{
    // Paired with the restore at the end of Load; a return in between would leave the wait cursor
    // on.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    if (svc::clsLIBRARY && svc::clsREGISTRY)
        svc::clsLIBRARY->IconfromWindows(svc::clsREGISTRY->SpecialFLDRSystem() + QStringLiteral("/shell32.dll"), picICON, 0,
                                         0, 72);
    // Remembered here, so OK works on the document the dialog was loaded for even if another one
    // is active by then.
    m_form = ActiveDocument::Form();
    QString source;
    if (ActiveDocument::SourceText(m_form, &source)) {
        const QString found = DocumentDialogText::TitleFound(source);
        // The title is kept exactly as found, because TitleReplace is given this form as the old
        // title, while the field holds the version made for display.
        txtBORDERMETATITLE->setProperty("Tag", found);
        txtBORDERMETATITLE->setPlainText(DocumentDialogText::TitleShown(found));
    }
    modMETRICS::FormFontsSetup(this);
    QGuiApplication::restoreOverrideCursor();
}

void frmTITLE::btnOK_Click()
{
    QWidget *form = m_form;
    QString source;
    // The source is read again and not kept from Load, so the title goes into the text as it is
    // now. If it cannot be read, nothing is written and the dialog just closes.
    if (ActiveDocument::SourceText(form, &source)) {
        source = DocumentDialogText::TitleReplace(source, txtBORDERMETATITLE->property("Tag").toString(),
                                                  txtBORDERMETATITLE->toPlainText());
        // The working copy as the page window writes its own: no line end added after the
        // text, which the page engine would move into the body.
        const QString copy = ActiveDocument::WorkingCopyPath(form);
        QString error;
        // The file is written before the document's source is touched, so a failed write leaves
        // the two in step. An empty return value means failure.
        m_workingCopy = WorkingCopy::Write(copy, source, &error);
        // The page editor could not be shown the change: the page stays as it was, the dialog
        // open, and the user is told.
        if (m_workingCopy.isEmpty()) {
            if (svc::clsSTATUS)
                svc::clsSTATUS->MessageBoxOpen(clsDOCUMENTS::kMessageSaveFailed, copy, error);
            return;
        }
        ActiveDocument::SetSourceText(form, source);
        // Comes last, as the page editor is given the path of the file just written.
        if (svc::clsDOCUMENTS)
            ActiveDocument::PageEditorShowChange(form, m_workingCopy);
    }
    accept();
}

void frmTITLE::HelpPressed()
{
    if (MainWindow *main = MainWindowIfLoaded())
        main->HELPINDEX();
}
