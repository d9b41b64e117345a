#pragma once
// Open From Web: fetches a typed or recent web address, keeps the reply as a new ".html" file in
// the temporary-files folder and opens it as a page. Progress shows while it loads, and Cancel
// stops the transfer. Addresses that opened well go into a recent list kept between runs.
#include "DocumentDialog.h"

#include "platform/inet/Inet.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

class frmOPENWD : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmOPENWD(QWidget *parent = nullptr);

    QGroupBox *framADDRESS = nullptr;
    QLabel *lblADDRESS = nullptr;
    QLineEdit *txtURL = nullptr;
    QGroupBox *framRECENT = nullptr;
    QLabel *lblLIST = nullptr;
    QListWidget *lstRECENT = nullptr;
    QPushButton *btnADD = nullptr;
    QPushButton *btnCLEAR = nullptr;
    QPushButton *btnCLEARALL = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCANCEL = nullptr;
    QProgressBar *prgLOADING = nullptr;
    platform::Inet Inet1;

    // True while a page is being fetched.
    bool Loading() const { return Inet1.StillExecuting(); }
    // The file the last opened page was written to.
    QString LastFile() const { return m_lastFile; }

public slots:
    void txtURL_Change();
    void lstRECENT_Click();
    void lstRECENT_DblClick();
    void btnADD_Click();
    void btnCLEAR_Click();
    void btnCLEARALL_Click();
    // Starts fetching the address.
    void btnOK_Click();
    // Stops a running fetch; otherwise closes the dialog.
    void btnCANCEL_Click();

protected:
    void Load() override;
    void EscapePressed() override { btnCANCEL_Click(); }
    void HelpPressed() override;
    void done(int r) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void fetchFinished(const platform::Inet::Result &result);
    void setLoading(bool on);
    QString m_address;
    QString m_lastFile;
};
