#pragma once
// Insert > Date: a month grid to choose a day, and the chosen date in fifty renderings, the
// selected one of which goes in at the caret of the active document. Modeless; every showing
// starts at today's date, and the rendering last selected at closing is selected again.
#include "DateRender.h"

#include "documents/DocumentDialog.h"

#include <QDate>
#include <QVector>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class UpDown;

class frmDATEINST : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmDATEINST(QWidget *parent = nullptr);

    // Where today's date comes from; the system clock unless a test sets another.
    static std::function<QDate()> &Today();
    // The names the renderings use; the user's locale unless a test sets others.
    static std::function<DateRender::Names()> &NamesSource();

    // The chosen date as the grid shows it.
    qint64 ShownYear() const;
    int ShownMonth() const;
    int SelectedDay() const { return lngSELECTEDDAY; }
    int CurrentCell() const { return lngCURRENTCELL; }
    int FirstDayCell() const { return lngFIRSTDAYCELL; }
    // A day cell goes through the choice, as a mouse press on it does.
    void CellSelect(int cell);

    QListWidget *lstDATEFORMATS = nullptr;
    UpDown *udnYEAR = nullptr;
    QComboBox *cboMONTH = nullptr;
    QPushButton *btnDATE = nullptr;
    QLineEdit *atxtBORDER = nullptr;
    QWidget *picFRAMEMONTH = nullptr;
    QVector<QLabel *> lblDAYNO;
    QPushButton *btnINSERT = nullptr;
    QPushButton *btnCLOSE = nullptr;
    QPushButton *btnHELP = nullptr;

public slots:
    void btnDATE_Click();
    void btnINSERT_Click();
    void btnCLOSE_Click();
    void btnHELP_Click();

protected:
    void Load() override;
    void HelpPressed() override { btnHELP_Click(); }
    void done(int r) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CalendarBuild();
    void DateFormatsFill();
    void DateInsert();
    void CalendarKey(int key, Qt::KeyboardModifiers mods);
    int StoredFormat() const;

    int lngSELECTEDDAY = 1;
    int lngMONTHDAYS = 31;
    int lngFIRSTDAYCELL = 0;
    int lngCURRENTCELL = 0;
};
