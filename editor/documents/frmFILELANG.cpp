/*
 * Lets the user pick a charset from a list and writes the active page to a newly named file in it.
 * Load fills the list, remembers the document window and selects the entry matching the charset
 * its page declares. The text of txtLANGUAGE links the steps: a list selection sets it and
 * btnOK_Click encodes with it. The charset found on loading stays in that field's Tag property,
 * and comparing the two decides whether Save As starts enabled.
 */
#include "frmFILELANG.h"

#include "ActiveDocument.h"
#include "CharsetMeta.h"
#include "DocumentText.h"
#include "DocumentWindow.h"
#include "clsDOCUMENTS.h"
#include "docwindows/WorkingCopy.h"
#include "platform/webbrowser/LocalPages.h"
#include "startup/clsLIBRARY.h"
#include "mainwindow/MainWindow.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsREGISTRY.h"
#include "startup/modMETRICS.h"
#include "status/clsSTATUS.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

frmFILELANG::frmFILELANG(QWidget *parent)
    : DocumentDialog(parent, QStringLiteral("frmFILELANG"), QStringLiteral("Save with new Language Encoding"),
                     Placement::Position, Placement::Position)
{
    lblCHARSET = new QLabel(QStringLiteral("Language &character set:"), this);
    lblCHARSET->setObjectName(QStringLiteral("lblCHARSET"));
    cboLANGUAGE = new QListWidget(this);
    cboLANGUAGE->setObjectName(QStringLiteral("cboLANGUAGE"));
    lblCHARSET->setBuddy(cboLANGUAGE);
    lblENCODING = new QLabel(QStringLiteral("Page Encoding:"), this);
    lblENCODING->setObjectName(QStringLiteral("lblENCODING"));
    txtLANGUAGE = new QLineEdit(this);
    txtLANGUAGE->setObjectName(QStringLiteral("txtLANGUAGE"));
    txtLANGUAGE->setReadOnly(true);
    txtLANGUAGE->setBackgroundRole(QPalette::Button);
    btnOK = new QPushButton(QStringLiteral("Save &As..."), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnOK->setEnabled(false);
    btnCANCEL = new QPushButton(QStringLiteral("Cancel"), this);
    btnCANCEL->setObjectName(QStringLiteral("btnCANCEL"));
    btnHELP = new QPushButton(QStringLiteral("&Help"), this);
    btnHELP->setObjectName(QStringLiteral("btnHELP"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(lblCHARSET, 0, 0, 1, 2);
    grid->addWidget(cboLANGUAGE, 1, 0, 1, 2);
    grid->addWidget(lblENCODING, 2, 0);
    grid->addWidget(txtLANGUAGE, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCANCEL);
    buttons->addWidget(btnHELP);
    grid->addLayout(buttons, 3, 0, 1, 2);
    setFixedSize(420, 380);

    // Both signals are needed: arrow keys change the row without a click, and a click on the row
    // that is already current changes no row. A click on another row may run the slot twice, which
    // gives the same result.
    connect(cboLANGUAGE, &QListWidget::itemClicked, this, &frmFILELANG::cboLANGUAGE_Click);
    connect(cboLANGUAGE, &QListWidget::currentRowChanged, this, &frmFILELANG::cboLANGUAGE_Click);
    connect(cboLANGUAGE, &QListWidget::itemDoubleClicked, this, &frmFILELANG::btnOK_Click);
    connect(btnOK, &QPushButton::clicked, this, &frmFILELANG::btnOK_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHELP, &QPushButton::clicked, this, &frmFILELANG::btnHELP_Click);
}

void frmFILELANG::Load()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    modMETRICS::FormFontsSetup(this);
    {
        // Filling the list moves its current row, which would run cboLANGUAGE_Click before the
        // page has been looked at. The blocker ends with this block, so later selections are
        // reported again.
        const QSignalBlocker quiet(cboLANGUAGE);
        cboLANGUAGE->clear();
        cboLANGUAGE->addItems(CharsetMeta::Entries());
        cboLANGUAGE->setCurrentRow(CharsetMeta::DefaultEntry());
    }

    m_form = ActiveDocument::Form();
    QString source;
    if (ActiveDocument::SourceText(m_form, &source)) {
        const QString value = CharsetMeta::SourceMetaCharset(source);
        txtLANGUAGE->setText(value);
        txtLANGUAGE->setProperty("Tag", value);
        CharsetListSelect(value);
    }
    // Also covers a declared charset that matches no entry: the default row is still current, so
    // its charset replaces the declared one in the field, while Tag keeps the declared one.
    cboLANGUAGE_Click();

    QString html;
    // The page editor's HTML is asked second, so a charset found there overrides the one from the
    // source. The found flag keeps a page without a declaration from wiping the earlier Tag.
    if (ActiveDocument::PageEditorHTML(m_form, &html)) {
        bool found = false;
        const QString value = CharsetMeta::HtmlCharset(html, &found);
        if (found) {
            CharsetListSelect(value);
            txtLANGUAGE->setProperty("Tag", value);
        }
    }
    // Must come after the last selection, because cboLANGUAGE_Click always enables the button. If
    // the selected entry's charset equals the Tag, the button starts disabled and the next click
    // in the list enables it.
    btnOK->setEnabled(OldCharset() != txtLANGUAGE->text());
    QGuiApplication::restoreOverrideCursor();
}

// Gives an empty string when Load found no text to read a charset from, since an unset property
// converts to one.
QString frmFILELANG::OldCharset() const { return txtLANGUAGE->property("Tag").toString(); }

void frmFILELANG::CharsetListSelect(const QString &text)
{
    const int i = CharsetMeta::EntryForPageValue(text);
    if (i < 0)
        return;
    cboLANGUAGE->setCurrentRow(i);
    // Called directly as well, because setCurrentRow emits nothing when row i is already current,
    // and the field would then keep its old text.
    cboLANGUAGE_Click();
}

void frmFILELANG::cboLANGUAGE_Click()
{
    QListWidgetItem *item = cboLANGUAGE->currentItem();
    // With no current row, as in an empty list, the field and the button stay as they are.
    if (!item)
        return;
    txtLANGUAGE->setText(CharsetMeta::EntryCharset(item->text()));
    btnOK->setEnabled(true);
}

void frmFILELANG::btnOK_Click()
{
    const QString charset = txtLANGUAGE->text();
    QWidget *form = m_form;
    DocumentWindow *doc = AsDocumentWindow(form);
    // Taken before Save As runs, so the page encoded below is the one the user had when
    // confirming.
    QString text;
    // The newest text: in the source view the source box holds what the user typed last.
    if (charset.isEmpty() || !doc || !svc::clsDOCUMENTS || !ActiveDocument::NewestText(form, &text))
        return;
    // Save As comes first because it supplies the new file name and moves the document to it. A
    // false result leaves this dialog open with the source text untouched.
    if (!svc::clsDOCUMENTS->DocumentSaveShow())
        return;
    // The path chosen in Save As is handed over through the main window's shared common dialog, so
    // it has to be read before anything else uses that dialog.
    const QString path = MainWindowForm()->cdlDIALOG.FileName;
    const QString page = CharsetMeta::MetaReplace(text, charset);
    ActiveDocument::SetSourceText(form, page);
    const QByteArray bytes = CharsetMeta::EncodePage(page, charset);
    QString reason;
    if (!DocumentText::WriteFileAtomic(path, bytes, &reason)) {
        // The file holds the page as Save As wrote it, not in the new charset the source box now
        // declares: the document is not saved, and the user is told why.
        doc->SetUnsaved(true);
        svc::clsDOCUMENTS->DocumentModifiedStatus();
        if (svc::clsSTATUS)
            svc::clsSTATUS->MessageBoxOpen(clsDOCUMENTS::kMessageSaveFailed, path, reason);
        return;
    }
    // The file as this save left it is the window's own: the check for changes made by other
    // programs must not take it for one.
    doc->SetLastModified(clsDOCUMENTS::FileStamp(path));
    // The page editor reads some charsets only as UTF-8 or Windows-1252; where it would misread
    // the new file it is given the same page through a working copy it reads right.
    QString shown = path;
    if (platform::localpages::decodePage(bytes) != CharsetMeta::DecodePage(bytes, charset)) {
        shown = WorkingCopy::BesidePath(path);
        // If the working copy cannot be written, the page editor is loaded from the new file
        // itself.
        if (!svc::clsDOCUMENTS->DocumentSaveText(page, shown))
            shown = path;
    }
    ActiveDocument::PageEditorLoad(form, shown);
    doc->SetUnsaved(false);
    svc::clsDOCUMENTS->DocumentModifiedStatus();
    accept();
}

void frmFILELANG::HelpPressed() { btnHELP_Click(); }

void frmFILELANG::btnHELP_Click()
{
    if (svc::clsLIBRARY)
        svc::clsLIBRARY->HelpCenterOpen(QStringLiteral("menufilesaveasnewencoding.html"));
}
