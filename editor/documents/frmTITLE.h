#pragma once
// Page Title: shows the text of the active page's title element and writes a changed title
// back into the source, then reloads the page editor from the window's working copy and marks
// the document modified.
#include "DocumentDialog.h"
#include <QPointer>

class PictureBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmTITLE : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmTITLE(QWidget *parent = nullptr);

    PictureBox *picICON = nullptr;
    QLabel *lblMETATITLE = nullptr;
    QPlainTextEdit *txtBORDERMETATITLE = nullptr;  // property "Tag": the title as found
    QPushButton *btnOK = nullptr;
    QPushButton *btnCANCEL = nullptr;

    // The working copy the page editor was reloaded from by the last OK.
    QString WorkingCopy() const { return m_workingCopy; }

public slots:
    void btnOK_Click();

protected:
    void Load() override;
    void HelpPressed() override;

private:
    QPointer<QWidget> m_form;
    QString m_workingCopy;
};
