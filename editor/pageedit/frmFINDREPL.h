#pragma once
// The Find and Replace dialog: modeless, owned by the main window, in its Find layout (caption
// "Find", the replace controls hidden) or its Replace layout. Its buttons search the active
// document as its view asks: the page editor (also behind the preview) through the page-view
// search, the source box and text windows through the text search. The find and replacement
// histories and the dialog's place are kept in the settings.
//
// The dialog is created by its first use, shown or not (Find Next uses its boxes), and loads
// its histories then; closing it saves them.
#include "documents/DocumentDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class frmFINDREPL : public DocumentDialog
{
    Q_OBJECT
public:
    explicit frmFINDREPL(QWidget *parent = nullptr);
    ~frmFINDREPL() override;

    QLabel *lblFINDWHAT = nullptr;
    QComboBox *cboFINDWHAT = nullptr;
    QLabel *lblREPLACEWITH = nullptr;
    QComboBox *cboREPLACEWITH = nullptr;
    // The two boxes' names are crossed with their captions; the caption says what each does.
    QCheckBox *chkWHOLEWORD = nullptr; // "Match text ca&se": ticked, the search is case-sensitive
    QCheckBox *chkMATCHCASE = nullptr; // "Match whole words &only"
    QPushButton *btnFINDNEXT = nullptr;
    QPushButton *btnREPLACE = nullptr;
    QPushButton *btnREPLACEALL = nullptr;
    QWidget *sepbar1 = nullptr;
    QPushButton *btnCANCEL = nullptr;
    QPushButton *btnHELP = nullptr;

    // The Replace layout (caption "Replace", the replace controls shown) or the Find layout.
    void ModeSet(bool replace);
    // Shown modeless in front of the main window.
    void ShowModeless();
    // Gives a box the focus with its text selected, as the dialog opens.
    void BoxFocus(QComboBox *box);

    // Where the active document's search goes: the page view (the page editor, also behind
    // the preview while it holds the newest text), the source box (the source view, and the
    // preview while the source box holds newer text), a text window's box.
    enum class Target { None, Page, Source, Text };
    static Target SearchTarget();
    // The text control a text search runs on; nullptr for the page view.
    static QObject *SearchControl(Target t);
    // Hands the focus to the text control while the dialog shows, so the caret is there when
    // the user goes back to the document; the dialog stays in front.
    static void FocusBack(QObject *control);
    // Find Next is on from now: the flag and the Edit menu's item.
    static void FindNextEnable();

public slots:
    void btnFINDNEXT_Click();
    void btnREPLACE_Click();
    void btnREPLACEALL_Click();
    void btnCANCEL_Click();
    void btnHELP_Click();
    void cboFINDWHAT_Change();
    void cboREPLACEWITH_Change();
    void cboREPLACEWITH_Click();
    void chkOPTION_Click();

protected:
    void Load() override;
    void HelpPressed() override { btnHELP_Click(); }
    void EscapePressed() override { close(); }
    void changeEvent(QEvent *e) override;
    void done(int r) override;

private:
    void EnableRule();
    void HistoriesSave();
    bool m_saved = false;
};
