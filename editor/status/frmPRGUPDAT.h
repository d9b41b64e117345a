#pragma once
// The result of Help > Check For Updates: a newer version (Yes opens the download page), the
// latest version already, or no usable reply. The update command fills it with
// UpdateResultSet and shows it.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class PictureBox;

class frmPRGUPDAT : public QDialog
{
    Q_OBJECT
public:
    explicit frmPRGUPDAT(QWidget *parent = nullptr);

    QWidget *picWINDOW;
    PictureBox *picDESCRIPTION;
    QLabel *lblDESCRIPTION;
    QLabel *lblCURRENT;
    QLabel *lblPROGNO;
    QLabel *imgWARNING;
    QLabel *lblHELPTEXT;
    QPushButton *btnYES;
    QPushButton *btnNO;

    enum class Outcome { Newer, Latest, NoReply };
    // Which face a reply of the version file gives ("" for no reply or one that holds
    // "Error"): newer when the reply, read as a number from its start, is above the running
    // version read the same way.
    static Outcome UpdateOutcome(const QString &reply, const QString &running);
    // The leading decimal number of a text, 0 when it starts with none.
    static double VersionValue(const QString &text);
    // Sets the texts and buttons for the reply.
    void UpdateResultSet(const QString &reply);

    void btnYES_Click();

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    void IconDraw();
};
