#pragma once
// The table of every window's texts as the program is meant to show them, read from a text
// file beside the test. One block per window:
//
//   window frmTBLCRNEW
//   title "Table"
//   size 6510 x 5115
//   lstOPTIONS items "General", "Appearance", "Sizes", "Background"
//   btnINSERT "&Insert"
//   btnBROWSE tip "Browse"
//   chkBORDERS "B&orders" instead "B&order" because ...
//   btnPROPS "IE &Settings..." absent because ...
//   title starts "Print Preview - "
//   size 5040 x 2190 grows because ...
//
// A line names a control (or "title" and "size" for the window itself), what is read of it
// (the caption unless "tip" or "items" says otherwise) and the text as designed; "starts"
// for a text that the window completes (a document's name after it). A window
// that shows something else on purpose says so with "instead", the text it shows, and
// "because" and the reason; a control it leaves out on purpose, with "absent" and the reason; a
// window that grows where its texts need more room than the design gives them, with "grows"
// and the reason.
// A line that ends in a comma goes on on the next one.
#include <QList>
#include <QString>
#include <QStringList>

namespace texttable {

enum class What { Title, Caption, Tip, Items, Size };

struct Text {
    int line = 0;          // in the table file, for messages
    What what = What::Caption;
    QString control;       // empty for the window itself
    QStringList designed;  // one text; several for items; "W", "H" for a size
    bool kept = false;     // the window shows `shown` instead, on purpose
    QStringList shown;
    bool absent = false;   // the window has no such control, on purpose
    bool starts = false;   // the text the window shows begins with the one given
    bool grows = false;    // the window is at least the size given, larger where its texts need it
    QString because;
};

struct Window {
    QString form;
    int line = 0;
    QList<Text> texts;
};

// The windows of the table in file order; a malformed line is reported in `error`.
QList<Window> Read(const QString &path, QString *error);
// The texts a line holds: a comma-separated run of double-quoted texts, \" and \\ escaped.
// Returns the characters consumed, -1 when the run is malformed.
int QuotedRun(const QString &s, int from, QStringList *out);

} // namespace texttable
