#pragma once
// The "My Profile" window: the user's personal details on five pages (General, Home, Work,
// Internet, Settings), edited in place in the shared profile store, and written to the profile
// file by OK. Shown modeless, owned by the main window; Cancel and any unload throw unwritten
// edits away.
#include <QDialog>
#include <QString>
#include <QVector>

class PictureBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedLayout;

class frmMYPROFSET : public QDialog
{
    Q_OBJECT
public:
    explicit frmMYPROFSET(QWidget *parent = nullptr);
    ~frmMYPROFSET() override;

    // Reads the profile file at that path over the details (those it has no record for keep
    // theirs) and disables OK. Never creates a file; false when it cannot be read.
    bool ProfileLocalOpen(const QString &FINLENAMESTR);
    // Opens a profile file the user named (command line, File > Open): into the window, the
    // common dialog's file name and the recent files, then shows the window. Edits the window
    // has not written yet are asked about first: Yes writes them, No throws them away, Cancel
    // opens nothing. A file that cannot be read is reported and nothing else happens.
    static bool ProfileFileOpen(const QString &path);
    // OK's writer: the details into the profile file of the folder box, which becomes the
    // profile folder. False, the user told, when they could not be written.
    bool ProfileWrite();
    // Shows the window modeless, owned by the main window, and brings it forward.
    void ShowOwned();

    // The text of detail box d (0..24) and setting it as typing would.
    QString DetailText(int d) const;
    void SetDetailText(int d, const QString &text);

    QListWidget *lstOPTIONS = nullptr;
    PictureBox *picBORDERTITLE = nullptr;
    QLabel *lblTITLE = nullptr;
    QPushButton *btnOKfrmPRFEDT = nullptr;
    QPushButton *btnCANCEL = nullptr;
    QPushButton *btnHELP = nullptr;
    QWidget *picframGENERAL = nullptr;
    QWidget *picframHOME = nullptr;
    QWidget *picframWORK = nullptr;
    QWidget *picframINTERNET = nullptr;
    QWidget *picframSETTINGS = nullptr;
    // The 25 detail boxes: line edits, but for the notes (5), a plain text box.
    QVector<QWidget *> txtDETAILS;
    QComboBox *cboHOMECOUNTRY = nullptr;
    QComboBox *cboWORKCOUNTRY = nullptr;
    QLineEdit *txtPROFILELOCN = nullptr;
    QPushButton *btnBROWSE = nullptr;

    // Handed to the Select Folder dialog and taken back from it.
    QString strFOLDERPATH;

public slots:
    void lstOPTIONS_Click();
    void btnOKfrmPRFEDT_Click();
    void btnCANCEL_Click();
    void btnHELP_Click();
    void btnBROWSE_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int r) override;

private:
    void Form_Load();
    void Form_Unload();
    void countriesFill();
    void detailEdited(int d);
    void storeChanged(int d, const QString &text);
    void countryChosen(QComboBox *list, int d);
    int detailOf(QObject *o) const;
    void pageStep(int by);

    QStackedLayout *m_pages = nullptr;
    bool m_loaded = false;
    bool m_unloaded = false;
};
