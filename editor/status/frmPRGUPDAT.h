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

    enum class Outcome { Newer, Latest, NoReply, NotAVersion };
    // Which face a reply of the version file gives: no reply for "" or one that holds
    // "Error"; not a version when it does not begin with one; else newer when the reply's
    // version is above the running one, compared part by part (1.10 is above 1.2).
    static Outcome UpdateOutcome(const QString &reply, const QString &running);
    // The version a text begins with, as its parts: "1.10.2" gives 1, 10, 2; the program's own
    // form, a major number and six digits ("1.002006"), gives 1, 2, 6. Empty when the text
    // (leading blanks aside) does not begin with a version.
    static QList<int> VersionParts(const QString &text);
    // Below 0, 0 or above 0 as a is below, equal to or above b; missing parts count 0.
    static int VersionCompare(const QList<int> &a, const QList<int> &b);
    // Sets the texts and buttons for the reply.
    void UpdateResultSet(const QString &reply);

    void btnYES_Click();

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    void IconDraw();
};
