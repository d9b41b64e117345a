#include "frmTITLE.h"

#include "ActiveDocument.h"
#include "DocumentDialogText.h"
#include "clsDOCUMENTS.h"
#include "docwindows/WorkingCopy.h"
#include "mainwindow/MainWindow.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsREGISTRY.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

frmTITLE::frmTITLE(QWidget *parent)
    : DocumentDialog(parent, QStringLiteral("frmTITLE"), QStringLiteral("Page Title"),
                     Placement::Position, Placement::None)
{
    picICON = new QLabel(this);
    picICON->setObjectName(QStringLiteral("picICON"));
    picICON->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
    lblMETATITLE = new QLabel(QStringLiteral("&Title:"), this);
    lblMETATITLE->setObjectName(QStringLiteral("lblMETATITLE"));
    txtBORDERMETATITLE = new QPlainTextEdit(this);
    txtBORDERMETATITLE->setObjectName(QStringLiteral("txtBORDERMETATITLE"));
    txtBORDERMETATITLE->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtBORDERMETATITLE->setTabChangesFocus(true);
    lblMETATITLE->setBuddy(txtBORDERMETATITLE);
    auto *sepbar1 = new QFrame(this);
    sepbar1->setObjectName(QStringLiteral("sepbar1"));
    sepbar1->setFrameShape(QFrame::HLine);
    sepbar1->setFrameShadow(QFrame::Sunken);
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

    connect(btnOK, &QPushButton::clicked, this, &frmTITLE::btnOK_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &QDialog::reject);
}

void frmTITLE::Load()
{
    m_form = ActiveDocument::Form();
    QString source;
    if (!ActiveDocument::SourceText(m_form, &source))
        return;
    const QString found = DocumentDialogText::TitleFound(source);
    txtBORDERMETATITLE->setProperty("Tag", found);
    txtBORDERMETATITLE->setPlainText(DocumentDialogText::TitleShown(found));
}

void frmTITLE::btnOK_Click()
{
    QWidget *form = m_form;
    QString source;
    if (ActiveDocument::SourceText(form, &source)) {
        source = DocumentDialogText::TitleReplace(source, txtBORDERMETATITLE->property("Tag").toString(),
                                                  txtBORDERMETATITLE->toPlainText());
        ActiveDocument::SetSourceText(form, source);
        // The working copy as the page window writes its own: no line end added after the
        // text, which the page engine would move into the body.
        m_workingCopy = WorkingCopy::Write(ActiveDocument::WorkingCopyPath(form), source, nullptr);
        if (svc::clsDOCUMENTS && !m_workingCopy.isEmpty())
            ActiveDocument::PageEditorShowChange(form, m_workingCopy);
    }
    accept();
}

void frmTITLE::HelpPressed()
{
    if (MainWindow *main = MainWindowIfLoaded())
        main->HELPINDEX();
}
