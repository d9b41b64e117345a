#pragma once
// Save with new Language Encoding: shows the charset the active page declares, offers the 31
// language encodings, and saves the page under a new name declaring and written in the chosen
// one. The page editor is then reloaded from the new file.
#include "DocumentDialog.h"
#include <QPointer>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmFILELANG : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmFILELANG(QWidget *parent = nullptr);

    QLabel *lblCHARSET = nullptr;
    QListWidget *cboLANGUAGE = nullptr;
    QLabel *lblENCODING = nullptr;
    QLineEdit *txtLANGUAGE = nullptr;  // the charset to write; property "Tag" the page's old one
    QPushButton *btnOK = nullptr;
    QPushButton *btnCANCEL = nullptr;
    QPushButton *btnHELP = nullptr;

    // Selects the entry whose page value is exactly text; other texts change nothing.
    void CharsetListSelect(const QString &text);
    // The charset declared when the dialog opened.
    QString OldCharset() const;

public slots:
    void cboLANGUAGE_Click();
    void btnOK_Click();
    void btnHELP_Click();

protected:
    void Load() override;
    void HelpPressed() override;

private:
    QPointer<QWidget> m_form;
};
