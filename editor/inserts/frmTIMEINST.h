#pragma once
// Insert > Time: the time of day in the five renderings of the 12-hour clock or the three of
// the 24-hour clock, one of which goes in at the caret of the active document. Modeless; the
// list keeps the time of its last split until Current Time splits it again.
#include "documents/DocumentDialog.h"

#include <QStringList>
#include <QTime>
#include <functional>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmTIMEINST : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmTIMEINST(QWidget *parent = nullptr);

    // The time parts of one split.
    struct TimeParts {
        QString hour12;  // 1 to 12
        QString hour24;  // 00 to 23
        QString minutes; // 00 to 59
        QString seconds;
        QString ampm;    // "am" or "pm"
    };
    static TimeParts TimeSplit(const QTime &t);
    // The rows of one clock, in list order.
    static QStringList TimeRows(const TimeParts &parts, bool twelveHour);

    // Where the current time comes from; the system clock unless a test sets another.
    static std::function<QTime()> &Clock();

    QListWidget *lstTIMEFORMATS = nullptr;
    QGroupBox *framSETTINGS = nullptr;
    QRadioButton *opt12HOUR = nullptr;
    QRadioButton *opt24HOUR = nullptr;
    QPushButton *btnREFRESH = nullptr;
    QPushButton *btnINSERT = nullptr;
    QPushButton *btnCLOSE = nullptr;
    QPushButton *btnHELP = nullptr;

public slots:
    void btnREFRESH_Click();
    void btnINSERT_Click();
    void btnCLOSE_Click();
    void btnHELP_Click();
    void lstTIMEFORMATS_DblClick();

protected:
    void Load() override;
    void HelpPressed() override { btnHELP_Click(); }
    void done(int r) override;

private:
    void TimeListFill();
    void TimeSettingsLoad();
    void StoredRowSelect();
    void ClockChange();
    QString Setting(const char *value, const QString &fallback) const;
    void SettingSave(const char *value, const QString &data);
    int StoredRow() const;

    TimeParts m_parts;
    bool m_clockChanging = false;
};
