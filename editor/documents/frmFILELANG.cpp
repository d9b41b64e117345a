#include "frmFILELANG.h"

#include "ActiveDocument.h"
#include "CharsetMeta.h"
#include "DocumentText.h"
#include "mainwindow/mdiPRGMAIN.h"
#include "startup/Forms.h"
#include "startup/Services.h"
#include "startup/clsREGISTRY.h"

#include <QGridLayout>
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
    cboLANGUAGE = new QListWidget(this);
    cboLANGUAGE->setObjectName(QStringLiteral("cboLANGUAGE"));
    lblCHARSET->setBuddy(cboLANGUAGE);
    lblENCODING = new QLabel(QStringLiteral("Page Encoding:"), this);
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

    connect(cboLANGUAGE, &QListWidget::itemClicked, this, &frmFILELANG::cboLANGUAGE_Click);
    connect(cboLANGUAGE, &QListWidget::currentRowChanged, this, &frmFILELANG::cboLANGUAGE_Click);
    connect(cboLANGUAGE, &QListWidget::itemDoubleClicked, this, &frmFILELANG::btnOK_Click);
    connect(btnOK, &QPushButton::clicked, this, &frmFILELANG::btnOK_Click);
    connect(btnCANCEL, &QPushButton::clicked, this, &QDialog::reject);
}

void frmFILELANG::Load()
{
    {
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
    cboLANGUAGE_Click();

    QString html;
    if (ActiveDocument::PageEditorHTML(m_form, &html)) {
        bool found = false;
        const QString value = CharsetMeta::HtmlCharset(html, &found);
        if (found) {
            CharsetListSelect(value);
            txtLANGUAGE->setProperty("Tag", value);
        }
    }
    btnOK->setEnabled(OldCharset() != txtLANGUAGE->text());
}

QString frmFILELANG::OldCharset() const { return txtLANGUAGE->property("Tag").toString(); }

void frmFILELANG::CharsetListSelect(const QString &text)
{
    const int i = CharsetMeta::EntryForPageValue(text);
    if (i < 0)
        return;
    cboLANGUAGE->setCurrentRow(i);
    cboLANGUAGE_Click();
}

void frmFILELANG::cboLANGUAGE_Click()
{
    QListWidgetItem *item = cboLANGUAGE->currentItem();
    if (!item)
        return;
    txtLANGUAGE->setText(CharsetMeta::EntryCharset(item->text()));
    btnOK->setEnabled(true);
}

void frmFILELANG::btnOK_Click()
{
    const QString charset = txtLANGUAGE->text();
    QWidget *form = m_form;
    QString text;
    // The newest text: the source box when the page is shown in the source editor.
    if (charset.isEmpty() || !ActiveDocument::NewestText(form, &text))
        return;
    if (!ActiveDocument::DocumentSaveShow(form))
        return;
    const QString path = Form<mdiPRGMAIN>()->cdlDIALOG.FileName;
    const QString page = CharsetMeta::MetaReplace(text, charset);
    ActiveDocument::SetSourceText(form, page);
    if (!DocumentText::WriteFileAtomic(path, CharsetMeta::EncodePage(page, charset)))
        return;
    ActiveDocument::PageEditorLoad(form, path);
    ActiveDocument::SetUnsaved(form, false);
    accept();
}

