#pragma once
// What the document dialogs share: a caption and a name the settings know them by, opening
// steps that run once at the first showing, the stored placement, F1 kept from the controls,
// and Escape as the dialog's own Cancel.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class DocumentDialog : public QDialog
{
    Q_OBJECT
public:
    // Runs the opening steps once: at the first showing, or earlier when called.
    void Form_Load();

protected:
    enum class Placement { None, Position, PositionAndSize };
    DocumentDialog(QWidget *parent, const QString &name, const QString &caption, Placement restored, Placement saved);

    // The dialog's own opening steps.
    virtual void Load() = 0;
    // What Escape does; closes the dialog unless a dialog says otherwise.
    virtual void EscapePressed() { reject(); }
    // What F1 does; the key never reaches the focused control.
    virtual void HelpPressed() {}
    // A multi-line box of a dialog with a default button: Enter runs that button (while it is
    // enabled), as in the dialog's other boxes, and puts no line break into the text;
    // Ctrl+Enter starts a new line.
    static void EnterRunsDefault(QPlainTextEdit *box, QPushButton *defaultButton);
    // Opens centred on the screen rather than over its owner; a stored place still wins.
    void setCentredOnScreen(bool on) { m_centred = on; }

    void showEvent(QShowEvent *e) override;
    void setVisible(bool visible) override;
    void keyPressEvent(QKeyEvent *e) override;
    void done(int r) override;

private:
    Placement m_restored;
    Placement m_saved;
    bool m_loaded = false;
    bool m_centred = false;
};
