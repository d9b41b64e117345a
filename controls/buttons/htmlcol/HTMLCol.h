#pragma once
// HTMLCol, the HTML source box (ProgID "ZAVControls.HTMLCol"): shows and edits the source of a
// page in a text box that fills the control, colours it on request (ColorUpdate) and keeps the
// colour of each typed character right while the user types.
//
// The box's characters carry their colours as a rich text box's do: typing gives the new
// character the insertion colour, the text after it keeps its colours until ColorUpdate.
// Positions (SelStart, SelLength) count a line end as one character, as `text` has them.
#include "CaretContext.h"
#include "HtmlColouring.h"
#include "platform/activex/PropertyBag.h"

#include <QByteArray>
#include <QFont>
#include <QVariant>
#include <QWidget>
#include <memory>
#include <vector>

class QKeyEvent;
class QMouseEvent;
class QPlainTextEdit;
class QTimer;
class SourceTextBox;

class HTMLCol : public QWidget, public platform::PersistentControl
{
    Q_OBJECT
    Q_PROPERTY(int CCOL MEMBER CCOL)
    Q_PROPERTY(int lCHAR MEMBER lCHAR)
    Q_PROPERTY(int lCOL MEMBER lCOL)
    Q_PROPERTY(int lLINE MEMBER lLINE)
    Q_PROPERTY(QString TextHTML MEMBER TextHTML)
    Q_PROPERTY(int BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabledBox)
    Q_PROPERTY(QFont Font READ Font WRITE setBoxFont)
    Q_PROPERTY(int hwnd READ hwnd)
    Q_PROPERTY(bool Locked READ Locked WRITE setLocked)
    Q_PROPERTY(float RightMargin READ RightMargin WRITE setRightMargin)
    Q_PROPERTY(int ScrollBars READ ScrollBars WRITE setScrollBars)
    Q_PROPERTY(QString SelLength READ SelLength WRITE setSelLength)
    Q_PROPERTY(QString SelStart READ SelStart WRITE setSelStart)
    Q_PROPERTY(QString SelText READ SelText WRITE setSelText)
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString TextRTF READ TextRTF WRITE setTextRTF)

public:
    explicit HTMLCol(QWidget *parent = nullptr);
    ~HTMLCol() override;

    // Caret status, written by GetEditStatus (1-based).
    int CCOL = 0;  // length of the caret's line
    int lCHAR = 0; // the character after the caret
    int lCOL = 0;  // column of the caret
    int lLINE = 0; // line of the caret
    // The text as of the last Change passed to the host.
    QString TextHTML;

    int BackColor() const; // an OLE colour
    void setBackColor(int colour);
    bool Enabled() const;
    void setEnabledBox(bool on);
    QFont Font() const;
    void setBoxFont(const QFont &font);
    int hwnd() const { return m_hwnd; }
    bool Locked() const;
    void setLocked(bool on);
    float RightMargin() const { return m_rightMargin; }
    void setRightMargin(float twips);
    int ScrollBars() const { return 3; }
    void setScrollBars(int setting);
    QString SelLength() const;
    void setSelLength(const QString &length);
    QString SelStart() const;
    void setSelStart(const QString &start);
    QString SelText() const;
    void setSelText(const QString &text);
    QString text() const { return m_text; }
    void setText(const QString &text);
    QString TextRTF() const;
    void setTextRTF(const QString &rtf);
    // The colour of each character of `text`, an entry of boxPalette() a byte, as TextRTF has
    // them: the box's own data, shared, so that a copy kept costs nothing until either changes.
    QByteArray Colours() const;
    // Puts back a text with colours that Colours() and boxPalette() gave for it, which is what
    // setTextRTF does with the rich text TextRTF gave then, without the rich text between.
    void setColouredText(const QString &text, const QByteArray &colours, const QVector<int> &palette);

    // The complete coloured RTF document of the text; the box does not change.
    Q_INVOKABLE QString ColorHtml(const QString &HTMLTEXT) const;
    Q_INVOKABLE void LoadFile(const QString &bstrFilename);
    Q_INVOKABLE void Refresh();
    // vFlags 1 saves the plain text, anything else the rich text.
    Q_INVOKABLE void SaveFile(const QString &bstrFilename, const QVariant &vFlags = QVariant::fromValue<short>(-1));
    // Colours the whole text again, without raising Change: the lines on show when they are
    // drawn, the rest in idle time or when something reads the colours.
    Q_INVOKABLE void ColorUpdate();
    Q_INVOKABLE void GetEditStatus();
    // Takes the current font into the document header and reloads the text coloured.
    Q_INVOKABLE void SetNewFontInfo();

    void InitProperties() override;
    void ReadProperties(const platform::PropertyBag &bag) override;
    void WriteProperties(platform::PropertyBag &bag) const override;

    // The inner text box behind a handle given out by hwnd, or nullptr.
    static QPlainTextEdit *BoxFromHwnd(int handle);
    QPlainTextEdit *box() const;
    // The inner box as it is on show, its document perhaps still being made from the start on:
    // for its focus and the caret's line, which lie in what it holds. Anything else asks box().
    QPlainTextEdit *shownBox() const;

    // For the inner box.
    enum MouseKind { MouseDownEvent, MouseMoveEvent, MouseUpEvent, DblClickEvent };
    void boxKeyPress(QKeyEvent *e);
    bool boxKeyRelease(QKeyEvent *e);
    void boxMouse(MouseKind kind, QMouseEvent *e);
    // For the inner box's drawing: the text, each character's colour as an entry of the
    // palette (Automatic: the box's own text colour), coloured up to end first where the
    // whole-text colouring has not come yet.
    QStringView boxText() const { return m_text; }
    const uint8_t *boxColours(int end) const;
    const QVector<int> &boxPalette() const { return m_palette; }
    // The characters of the text the document holds: all of them, or the first ones while the
    // document of a big text shown again is still being made.
    int boxHeld() const { return m_made >= 0 ? m_made : int(m_text.size()); }
    // Makes the rest of the document at once: before anything but its drawing reaches the box.
    void boxComplete() const;
    // True while the whole-text colouring still has text to colour in idle time.
    bool ColouringPending() const { return bool(m_pass); }

signals:
    void Change();
    void Click();
    void DblClick();
    void KeyDown(short &KeyCode, short &Shift);
    void KeyPress(short &KeyAscii);
    void KeyUp(short &KeyCode, short &Shift);
    void MouseDown(short Button, short Shift, float X, float Y);
    void MouseMove(short Button, short Shift, float X, float Y);
    void MouseUp(short Button, short Shift, float X, float Y);
    void SelChange();
    // A stored setting changed, so the host writes the control's settings again.
    void PropertyChanged(const QString &name);

protected:
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    bool CaretInTag() const;
    bool CaretInComment() const;
    bool CaretInPropertyValue() const;
    void TypingColour(short &KeyAscii);
    void HeaderRTFBuild();
    void HeaderColoursUpdate();

    // Sets the insertion colour (an 0x00BBGGRR colour): the colour of the next typed character,
    // or with a selection the colour of the selected text.
    void setSelColour(quint32 colour);
    int selStart() const;
    void setCaret(int position, int anchor);
    void replaceSelection(const QString &text);
    void loadContent(const QString &text, const QByteArray *colours);
    void takeWholeText(const QString &text);
    // Out of sight the document of a big text is given back; the text, its colours and the
    // caret stay, and the document is made again when the box comes into sight or something
    // asks for it.
    void sleep();
    void wake() const;
    // In sight again, a big text's document is made from the start on: the lines on show and
    // the caret's at once, the rest in idle slices.
    void wakeInSight();
    void makeSlice();
    void ownColours(qsizetype size) const;

    uint8_t paletteIndex(int rgb);
    void classColours(uint8_t (&map)[5]);
    int insertionColour(int pos, int removed) const;
    void onContentsChange(int pos, int removed, int added);
    void onCursorMoved();
    void colourTo(int end) const;
    void finishColouring() const { colourTo(int(m_text.size())); }
    void colourSlice();
    const htmlcol::DelimiterIndex &index() const;
    void keepTextHTML();
    void updateWrap();

    SourceTextBox *rtbTEXTBOX = nullptr;
    bool blnBUSY = false;
    htmlcol::SourcePatterns m_patterns;
    quint32 lngCOMMENTCOLOR = 0;
    quint32 lngPROPERTYCOLOR = 0;
    quint32 lngPROPERTYVALUECOLOR = 0;
    quint32 lngTAGCOLOR = 0;
    quint32 lngTEXTCOLOR = 0;
    htmlcol::RtfHeaderParts m_headerParts;
    QString strRTFHEADER;

    // The box's text (line ends "\n") and each character's colour, an index into m_palette
    // (entry 0 is the box's own text colour), which the box draws the lines on show in. Both
    // may share their data with the undo steps the host keeps, and are copied when changed.
    QString m_text;
    mutable QByteArray m_colour;
    QVector<int> m_palette;
    // Built when first asked after a new text, or in idle time.
    mutable htmlcol::DelimiterIndex m_index;
    mutable bool m_indexStale = false;
    // The whole-text colouring under way: ColorUpdate colours the lines on show when they are
    // drawn and the rest in slices of idle time. It colours the text as it stood then, which
    // stays so: a change of the text, and anything that reads the colours, finishes it first.
    mutable QString m_passText;
    mutable std::unique_ptr<htmlcol::SourceColourer> m_pass;
    uint8_t m_passMap[5] = {};
    QTimer *m_idle = nullptr;
    // Counts every change of the text or of its colours. The colours made by ColorUpdate and
    // the rich text last made stay valid while it stands where it stood then.
    int m_changes = 0;
    int m_colouredAt = -1;
    uint8_t m_colouredMap[5] = {};
    mutable int m_rtfAt = -1;
    mutable QString m_rtf;
    mutable QString m_rtfFont;

    // The insertion colour set at an empty selection, valid until the caret moves.
    bool m_explicitValid = false;
    int m_explicitPos = 0;
    uint8_t m_explicitColour = 0;
    // The text of a load in progress as the document takes it, its colours (nullptr: none), or
    // a forced one (-1: none).
    bool m_loading = false;
    QString m_loadText;
    const QByteArray *m_loadColours = nullptr;
    int m_loadColour = -1;
    // Above 0 while a key is handled: a single character then is a typed one.
    int m_keyDepth = 0;

    int m_lastAnchor = 0;
    int m_lastPosition = 0;
    // While the document is given back: the caret and the scroll to make it again with.
    bool m_dormant = false;
    // While the document is made again in slices: the characters of the text it holds so far
    // (-1: all of them).
    mutable int m_made = -1;
    QTimer *m_making = nullptr;
    bool m_quiet = false;   // the document changes only to sleep or wake
    int m_sleepHorizontal = 0;
    int m_sleepVertical = 0;
    float m_rightMargin = 0;
    int m_backColor = int(0x80000005u);
    int m_hwnd = 0;
};
