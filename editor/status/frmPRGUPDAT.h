#pragma once
// The result of Help > Check For Updates: a newer version (Yes opens the download page), the
// latest version already, or no usable reply. The update command fills it with
// UpdateResultSet and shows it.
#include <QDialog>
#include <QString>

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
    // "Error"; not a version when it does not begin with a number; else the latest version
    // when the running version, read as a decimal number, is not below the reply read the
    // same way ("1.002006" against "1.002006" is the latest, against "1.1" older).
    static Outcome UpdateOutcome(const QString &reply, const QString &running);
    // The decimal number a text begins with (blanks before it aside), as its digits before
    // and after the point: "1.002006 notes" gives "1" and "002006", ".5" gives "" and "5".
    // False when the text does not begin with a number.
    static bool DecimalLead(const QString &text, QString *whole = nullptr, QString *fraction = nullptr);
    // Below 0, 0 or above 0 as the number a begins with is below, equal to or above the one b
    // begins with; a text that begins with none reads as 0. Exact for any number of digits.
    static int DecimalCompare(const QString &a, const QString &b);
    // Sets the texts and buttons for the reply.
    void UpdateResultSet(const QString &reply);

    void btnYES_Click();

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    void IconDraw();
};
