#pragma once
// FontChars: picks one character of one font. A sorted list of the screen's font families on
// the left; on the right a grid of 224 cells with the character codes 32 to 255 (Windows-1252)
// in the font the host or the list chose. The host reads strFontChar and strFontName when the
// control raises Click or DblClick. Keys on the grid move the selection (Shift with an arrow
// goes to the row's or column's end); typing a character selects its cell. No persisted
// settings.
#include <QString>
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class FontChars : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString strFontChar READ strFontChar WRITE setStrFontChar)
    Q_PROPERTY(QString strFontName READ strFontName WRITE setStrFontName)
public:
    static constexpr int CellCount = 224;

    explicit FontChars(QWidget *parent = nullptr);

    QString strFontChar() const { return m_strFontChar; }
    void setStrFontChar(const QString &v) { m_strFontChar = v; }
    QString strFontName() const { return m_strFontName; }
    void setStrFontName(const QString &v) { m_strFontName = v; }

    // Puts every cell in that font at 13 points, plain (nothing to do when the cells already
    // show it), records the name and shows it in the caption. Raises nothing.
    Q_INVOKABLE void FontChange(const QString &strFontName);
    // Size of the list and the four captions (not of the cells); text that is no number is ignored.
    Q_INVOKABLE void FontSize(const QString &NewFontsize);
    // Font of the list and the four captions (not of the cells).
    Q_INVOKABLE void Fontname(const QString &NewFontname);
    // Gives every cell its character again.
    Q_INVOKABLE void REFRESHCHARS();
    // Selects the list entry with that text; nothing when there is none.
    Q_INVOKABLE void Font(const QString &FontDisabled);
    // Enables the list (window background) or disables it (button face).
    Q_INVOKABLE void FontCBODisabled(bool FontDisabled);

    int selectedCell() const { return m_selected; }
    int lastClickedCell() const { return m_lastClicked; }
    QLabel *cell(int i) const { return lblChar[size_t(i)]; }

signals:
    void Click();
    void DblClick();
    void KeyDown(short &KeyCode, short &Shift);
    void KeyPress(short &KeyAscii);
    void KeyUp(short &KeyCode, short &Shift);
    void MouseDown(short &Button, short &Shift, float &X, float &Y);
    void MouseMove(short &Button, short &Shift, float &X, float &Y);
    void MouseUp(short &Button, short &Shift, float &X, float &Y);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void CharSelect(int n);
    void cellColours(int i, bool selected, bool focused);
    void layOut();
    void listSelectionChanged();
    QString listText() const;
    bool cellMouse(int i, QEvent *e);
    bool gridKeyDown(QKeyEvent *ke);
    void gridTyped(QKeyEvent *ke);
    void FontsEnumerate();

    QLabel *lblFontsList;
    QListWidget *cboFONTNAME;
    QLabel *lblFAMOUNT;
    QLabel *lblCHARACTERSSEL;
    QLineEdit *txtframBORDER;
    QWidget *picFRAMECHARACTERS;
    std::array<QLabel *, CellCount> lblChar{};
    QLabel *lblSELECTED;
    QPushButton *Command1;

    QString m_strFontChar;
    QString m_strFontName;
    short m_selected = 0;
    short m_lastClicked = 0;
    int m_pressedCell = -1;
};
