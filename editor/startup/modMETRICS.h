#pragma once
// The system message font that every window's controls take, and the routine that gives it
// to a window's controls.
#include <QByteArray>
#include <QString>

class QWidget;

namespace modMETRICS {

// A font as the system describes it: height in pixels (negative for a character height),
// weight, the three flags and a face name of at most 32 bytes, NUL-terminated.
struct LOGFONT {
    qint32 lfHeight = 0;
    qint32 lfWeight = 0;
    quint8 lfItalic = 0;
    quint8 lfUnderline = 0;
    quint8 lfStrikeOut = 0;
    QByteArray lfFaceName; // UTF-8 bytes
};

// The font object made from a LOGFONT: name and point size are what callers read.
struct StdFont {
    QString Name;
    long Size = 0;
    long Weight = 0;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
};

// Puts every named control of the window into the interface font (strUIFONTNAME,
// lngUIFONTSIZE) by its name prefix: "txt", "lbl", "btn", "opt", "cbo", "chk", "lst", "tvw",
// "lsv", "lneh", "fram"/"Fram", "sepbar", "stb", "tab", "udn"; "cbtn" and "txtBORDER" keep
// their face, "lblTITLE" is Verdana 10. Bold and italic are switched off first.
void FormFontsSetup(QWidget *window);
// Face name of the system message font.
QString MessageFontName();
// Its point size as whole-number text ("9"); "" when it rounds to 0.
QString MessageFontSize();
StdFont LogFontToStdFont(const LOGFONT &lf, long pixelsPerInch);
StdFont LogFontToStdFont(const LOGFONT &lf);
// The screen's logical pixels per inch, vertically.
long ScreenPixelsPerInchY();
// The system message font as a LOGFONT at the screen's resolution.
LOGFONT MessageLogFont();
}
