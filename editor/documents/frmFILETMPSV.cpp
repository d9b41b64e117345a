/*
 * Saves the active document's text as a file in a folder of the template tree. Load proposes a
 * name from the document's caption and sets the tree's root. Each change of folder or name runs
 * SaveTest, which builds the path with TargetPath and switches the Save button. Save then writes
 * the newest text through the document service and closes the dialog, while the toolbar action
 * opens a second dialog for a new folder and rereads the tree.
 */
#include "frmFILETMPSV.h"

#include "ActiveDocument.h"
#include "DocumentWindow.h"
#include "TemplateFolderTree.h"
#include "clsDOCUMENTS.h"
#include "startup/Services.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/clsOBJECTS.h"
#include "startup/clsREGISTRY.h"
#include "startup/modMETRICS.h"
#include "startup/modTEXTLIB.h"
#include "profile/frmFLDRCNEW.h"

#include <QAction>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

frmFILETMPSV::frmFILETMPSV(QWidget *parent)
    : DocumentDialog(parent, QStringLiteral("frmFILETMPSV"), QStringLiteral("Save As Template"),
                     Placement::PositionAndSize, Placement::PositionAndSize)
{
    setSizeGripEnabled(true);
    setMinimumWidth(300);

    Toolbar1 = new QToolBar(this);
    QAction *newFolder = Toolbar1->addAction(QIcon::fromTheme(QStringLiteral("folder-new")), QString());
    newFolder->setObjectName(QStringLiteral("NEW"));
    newFolder->setToolTip(QStringLiteral("Create New Folder"));
    lblTEMPLATEFOLDERS = new QLabel(QStringLiteral("Template &folders:"), this);
    lblTEMPLATEFOLDERS->setObjectName(QStringLiteral("lblTEMPLATEFOLDERS"));
    ftvFOLDERS = new TemplateFolderTree(this);
    ftvFOLDERS->setObjectName(QStringLiteral("ftvFOLDERS"));
    lblTEMPLATEFOLDERS->setBuddy(ftvFOLDERS);
    lblFILENAME = new QLabel(QStringLiteral("File &name:"), this);
    lblFILENAME->setObjectName(QStringLiteral("lblFILENAME"));
    txtSELECTED = new QLineEdit(this);
    txtSELECTED->setObjectName(QStringLiteral("txtSELECTED"));
    txtSELECTED->setDragEnabled(true);
    lblFILENAME->setBuddy(txtSELECTED);
    btnOK = new QPushButton(QStringLiteral("&Save"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnOK->setEnabled(false);
    btnCANCEL = new QPushButton(QStringLiteral("Cancel"), this);
    btnCANCEL->setObjectName(QStringLiteral("btnCANCEL"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(lblTEMPLATEFOLDERS, 0, 0, 1, 2);
    grid->addWidget(Toolbar1, 0, 2, Qt::AlignRight);
    grid->addWidget(ftvFOLDERS, 1, 0, 1, 3);
    grid->addWidget(lblFILENAME, 2, 0);
    grid->addWidget(txtSELECTED, 2, 1);
    grid->addWidget(btnOK, 2, 2);
    grid->addWidget(btnCANCEL, 3, 2);
    resize(384, 298);

    connect(newFolder, &QAction::triggered, this, &frmFILETMPSV::Toolbar1_ButtonClick);
    // The path depends on both the folder and the name, so a change of either one repeats the
    // test. A double click on a folder goes straight to Save without passing through the button.
    connect(ftvFOLDERS, &TemplateFolderTree::FolderSelected, this, &frmFILETMPSV::SaveTest);
    connect(ftvFOLDERS, &TemplateFolderTree::FolderDoubleClicked, this, &frmFILETMPSV::Save);
    connect(txtSELECTED, &QLineEdit::textChanged, this, &frmFILETMPSV::SaveTest);
    connect(btnOK, &QPushButton::clicked, this, &frmFILETMPSV::btnOK_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &QDialog::reject);
}

void frmFILETMPSV::Load()
{
    if (svc::clsOBJECTS)
        svc::clsOBJECTS->ToolbarFlat(Toolbar1, true);
    // Override cursors stack, so this call needs exactly one restore; an early return added before
    // the end of Load would leave the wait cursor showing.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    modMETRICS::FormFontsSetup(this);
    m_form = ActiveDocument::Form();
    if (DocumentWindow *doc = AsDocumentWindow(m_form)) {
        const QString caption = doc->Caption();
        QString name = caption;
        // A caption that is the path of an existing file is cut to its bare name, so "/a/memo.txt"
        // becomes "memo". Another caption, such as that of an untitled document, is proposed
        // unchanged.
        if (svc::clsFILEFOLDR && svc::clsFILEFOLDR->FileExists(caption))
            name = svc::clsFILEFOLDR->FileNameFromPathNOExtension(svc::clsFILEFOLDR->FileNameFromPath(caption, false));
        txtSELECTED->setText(name);
        txtSELECTED->selectAll();
    }
    ftvFOLDERS->SetRootFolder(modTEXTLIB::strTEMPLATESFOLDER);
    // Setting the text above can already have run SaveTest, but before the tree had its root
    // folder, and without a document window no text was set at all. This call judges the final
    // state.
    SaveTest();
    QGuiApplication::restoreOverrideCursor();
}

// Joins folder, name and the document's Tag as extension: folder "/a", name "memo.v2" and Tag T
// give "/a/memo.v2.T". The typed name is never searched for an extension, so one typed by the user
// stays in front of the added one.
QString frmFILETMPSV::TargetPath() const
{
    DocumentWindow *doc = AsDocumentWindow(m_form);
    return ftvFOLDERS->SelectedFolder() + QLatin1Char('/') + txtSELECTED->text() + QLatin1Char('.')
        + (doc ? doc->Tag() : QString());
}

bool frmFILETMPSV::TargetAllowed() const
{
    const QString name = txtSELECTED->text();
    // Without a folder the file would land at the top of the file system; a "/" names another
    // folder; a name that is empty or starts with "." makes a hidden file, which the New
    // dialog never lists.
    return !ftvFOLDERS->SelectedFolder().isEmpty() && !name.isEmpty() && !name.startsWith(QLatin1Char('.'))
        && !name.contains(QLatin1Char('/'));
}

void frmFILETMPSV::SaveTest()
{
    // TargetAllowed is evaluated first, so the file check is made only for a path with a folder
    // and a usable name. A name already taken in the selected folder turns the button off until
    // the name or the folder changes.
    btnOK->setEnabled(TargetAllowed() && svc::clsFILEFOLDR && !svc::clsFILEFOLDR->FileExists(TargetPath()));
}

void frmFILETMPSV::btnOK_Click()
{
    // A disabled button emits no click, but this slot can also be called from code, where only
    // this check holds it back.
    if (btnOK->isEnabled())
        Save();
}

void frmFILETMPSV::Save()
{
    // Tested again here because a folder double click arrives without the button's state being
    // consulted. A refused target leaves the dialog open.
    if (!TargetAllowed())
        return;
    QString text;
    // The template is a copy: nothing here renames the document window or changes its modified
    // mark.
    if (svc::clsDOCUMENTS && ActiveDocument::NewestText(m_form, &text))
        svc::clsDOCUMENTS->DocumentSaveText(text, TargetPath());
    accept();
}

void frmFILETMPSV::Toolbar1_ButtonClick()
{
    auto *folder = new frmFLDRCNEW(this);
    folder->txtPREVIOUSFILENAME->setText(ftvFOLDERS->SelectedFolder());
    folder->exec();
    // As a child of this dialog the window would otherwise live until this dialog is destroyed,
    // adding one for each click on the toolbar.
    delete folder;
    // Rereading comes before the selection so that a folder just created is in the tree when it is
    // to be selected. If strNEWFOLDERPATH is empty or names no existing folder, nothing is
    // selected here.
    ftvFOLDERS->Reread();
    if (!strNEWFOLDERPATH.isEmpty() && svc::clsFILEFOLDR && svc::clsFILEFOLDR->FolderExists(strNEWFOLDERPATH))
        ftvFOLDERS->SetSelectedFolder(strNEWFOLDERPATH);
}
