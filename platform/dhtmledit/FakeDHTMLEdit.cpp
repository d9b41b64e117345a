/*
 * Logs calls as text and answers them from tables the test fills; there is no page model, so
 * editing commands and object-model writes leave html as it is. Where a call is logged, that
 * happens before it can throw, so failed calls show in the log too. The dirty flag ties the parts
 * together: ExecCommand, domInvoke and TextReplaceAll set it, while loading, saving and
 * setDocumentHTML clear it.
 */
#include "FakeDHTMLEdit.h"
#include "HtmlForms.h"

#include "platform/webbrowser/LocalPages.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace platform {

namespace {
// Handles and object pointers are logged as the fixed word "object", which keeps the log the same
// from run to run. A null object pointer fails the second test and goes on to toString.
QString argText(const QVariant &v)
{
    if (v.userType() == qMetaTypeId<DomObject>())
        return "object";
    if (v.value<QObject *>())
        return "object";
    return v.toString();
}

QString argsText(const QVariantList &args)
{
    QStringList parts;
    for (const QVariant &v : args)
        parts << argText(v);
    return parts.join(',');
}

// Keys are lower case because domInvoke lowers the name before asking. None marks a member without
// a default handle: "item" is one, so DomObject::item throws unless the test puts a handle under
// that name in dom.
DomObject::Kind kindOfAnswer(const QString &member)
{
    static const QHash<QString, DomObject::Kind> kinds = {
        {"parentwindow", DomObject::Window}, {"selection", DomObject::Selection},
        {"body", DomObject::Element}, {"event", DomObject::Event},
        {"srcelement", DomObject::Element}, {"parentelement", DomObject::Element},
        {"createrange", DomObject::TextRange}, {"createtextrange", DomObject::TextRange}};
    return kinds.value(member, DomObject::None);
}

QString kindName(DomObject::Kind k)
{
    switch (k) {
    case DomObject::Document: return "document";
    case DomObject::Window: return "window";
    case DomObject::Event: return "event";
    case DomObject::Selection: return "selection";
    case DomObject::Element: return "element";
    case DomObject::TextRange: return "range";
    case DomObject::ControlRange: return "control";
    default: return "none";
    }
}
}

void FakeDHTMLEdit::LoadDocument(const QString &path)
{
    record("LoadDocument(" + path + ")");
    QFile f(path);
    // A missing file or a directory throws here, before html and dirty change.
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        throw ComponentError("cannot read");
    html = localpages::decodePage(f.readAll());
    dirty = false;
    // The signal comes from the event loop after LoadDocument has returned, so a test must let
    // events run to see it. With this as the context, nothing fires once the object is destroyed.
    QTimer::singleShot(0, this, [this] { emit DocumentComplete(); });
}

void FakeDHTMLEdit::SaveDocument(const QString &path, bool prompt)
{
    record(QString("SaveDocument(%1,%2)").arg(path).arg(prompt));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        throw ComponentError("cannot write");
    // The file gets the rewritten form while html keeps its own text, so the two can differ after
    // a save.
    f.write(dhtml::rewrite(html, dhtml::Form::F).toUtf8());
    dirty = false;
}

QString FakeDHTMLEdit::DocumentHTML()
{
    record("DocumentHTML");
    return html;
}

void FakeDHTMLEdit::setDocumentHTML(const QString &h)
{
    record("DocumentHTML=" + h);
    html = h;
    // New text counts as unchanged, and unlike LoadDocument no DocumentComplete follows.
    dirty = false;
}

QString FakeDHTMLEdit::FilterSourceCode(const QString &text)
{
    record("FilterSourceCode");
    return dhtml::rewrite(text, dhtml::Form::F);
}

QVariant FakeDHTMLEdit::ExecCommand(int command, int option, const QVariant &value)
{
    record(QString("ExecCommand(%1,%2,%3)").arg(command).arg(option).arg(argText(value)));
    if (failingCommands.contains(command))
        throw ComponentError("command fails");
    // The caller's parameter object is filled in place and handed back. This returns ahead of the
    // dirty flag and never looks in results.
    if (command == DECMD_GETBLOCKFMTNAMES) {
        if (auto *n = qobject_cast<DEGetBlockFmtNamesParam *>(value.value<QObject *>()))
            n->setNames(blockFormatNames());
        return value;
    }
    // Every command but the ones that only read or copy changes the page, as the real one does.
    static const QSet<int> reading = {DECMD_COPY,          DECMD_FINDTEXT,    DECMD_GETBACKCOLOR, DECMD_GETBLOCKFMT,
                                      DECMD_GETFONTNAME,   DECMD_GETFONTSIZE, DECMD_GETFORECOLOR, DECMD_SELECTALL};
    // A colour number is the typing colour at the caret, which changes no text.
    const bool typingColour = command == DECMD_SETFORECOLOR && value.typeId() != QMetaType::QString;
    // A command id not in the reading set counts as an edit. DECMD_SETFORECOLOR with the number
    // 255 leaves dirty alone, with the text "#FF0000" it sets it.
    if (!reading.contains(command) && !typingColour)
        dirty = true;
    if (command == DECMD_INSERTTABLE)
        return value;
    return results.value(command);
}

// QueryStatusMany is inherited and comes through here, so asking for three commands logs three
// lines.
int FakeDHTMLEdit::QueryStatus(int command)
{
    record(QString("QueryStatus(%1)").arg(command));
    return status.value(command, DECMDF_ENABLED);
}

bool FakeDHTMLEdit::IsDirty()
{
    record("IsDirty");
    return dirty;
}

void FakeDHTMLEdit::setBaseURL(const QString &folder)
{
    record("BaseURL=" + folder);
}

void FakeDHTMLEdit::setShowBorders(bool on)
{
    record(QString("ShowBorders=%1").arg(on));
    m_borders = on;
}

void FakeDHTMLEdit::setShowDetails(bool on)
{
    record(QString("ShowDetails=%1").arg(on));
    m_details = on;
}

void FakeDHTMLEdit::setSnapToGrid(bool on)
{
    record(QString("SnapToGrid=%1").arg(on));
    m_snap = on;
}

void FakeDHTMLEdit::setSnapToGridX(const QVariant &v)
{
    record("SnapToGridX=" + v.toString());
    // positivePixels throws before the assignment: a refused value is in the log, but the old
    // spacing stays.
    m_snapX = positivePixels(v);
}

void FakeDHTMLEdit::setSnapToGridY(const QVariant &v)
{
    record("SnapToGridY=" + v.toString());
    m_snapY = positivePixels(v);
}

DomObject FakeDHTMLEdit::DOM()
{
    record("DOM");
    // Handles made here and in domInvoke share id 1 and generation 1; they differ only in kind,
    // and loading another page does not make them stale.
    return DomObject(this, DomObject::Document, 1, 1);
}

int FakeDHTMLEdit::TextReplaceAll(const QString &findText, const QString &replacement, int flags)
{
    record(QString("TextReplaceAll(%1,%2,%3)").arg(findText, replacement).arg(flags));
    if (failingMembers.contains("textreplaceall"))
        throw ComponentError("member fails");
    // Without an entry in dom the count is 0, and dirty stays as it was.
    const int n = dom.value("textreplaceall").toInt();
    if (n > 0)
        dirty = true;
    return n;
}

void FakeDHTMLEdit::PrintDocument(const QVariant &prompt)
{
    record("PrintDocument(" + prompt.toString() + ")");
}

QByteArray FakeDHTMLEdit::PrintToPdf(const QPageLayout &)
{
    record("PrintToPdf");
    if (failingMembers.contains("printtopdf"))
        throw ComponentError("member fails");
    return dom.value("printtopdf").toByteArray();
}

void FakeDHTMLEdit::Refresh()
{
    record("Refresh");
}

QVariant FakeDHTMLEdit::domInvoke(const DomObject &target, const QString &member,
                                  const QVariantList &args, bool put)
{
    // The tables are searched by the lower-case name, while the log keeps the caller's spelling.
    const QString m = member.toLower();
    const QString who = kindName(target.kind());
    if (put)
        record(QString("DOM %1.%2=%3").arg(who, member, argsText(args)));
    else
        record(QString("DOM %1.%2(%3)").arg(who, member, argsText(args)));
    if (failingMembers.contains(m))
        throw ComponentError("member fails");
    // Key members live in the event struct, so a test can read there what a handler wrote to
    // keyCode. Other event members, such as srcElement, go on to the general answers below.
    if (target.kind() == DomObject::Event) {
        if (m == "keycode") {
            if (put)
                event.keyCode = args.value(0).toInt();
            return event.keyCode;
        }
        if (m == "ctrlkey")
            return event.ctrlKey;
        if (m == "altkey")
            return event.altKey;
    }
    if (put) {
        // Values are stored by member name alone, whatever the target: a bgColor written to one
        // element is read back from any other. A scrollTop write is stored as well but leaves
        // dirty alone.
        dom.insert(m, args.value(0));
        if (m == "innerhtml" || m == "classname" || m == "bgcolor" || m.startsWith("bordercolor"))
            dirty = true;
        return QVariant();
    }
    if (m == "pastehtml" || m == "clear" || m == "execcommand" || m == "setattribute" || m == "removeattribute")
        dirty = true;
    const DomObject::Kind k = kindOfAnswer(m);
    // An entry in dom wins over the default handle. A null QVariant under "selection" makes
    // DomObject::selection throw, and a ControlRange handle under "createrange" replaces the usual
    // text range.
    if (k != DomObject::None && !dom.contains(m))
        return QVariant::fromValue(DomObject(this, k, 1, 1));
    return dom.value(m);
}

}
