/*
 * Routes late-bound reads, writes and calls on page handles to the editor that owns them, and
 * turns the answers back into handles. A handle carries no page state, so get, put and call end in
 * the owner's domInvoke, and a handle without a living owner throws ComponentError first. The
 * EditStep bracket, the colour and pixel parsing for the editors and the registration of the
 * parameter objects are here too.
 */
#include "DomObject.h"
#include "ComponentStep.h"
#include "DHTMLEditInterface.h"

#include "platform/activex/ControlFactory.h"

namespace platform {

namespace {
// The owner is held by a QPointer and reads null once the editor is destroyed, so a handle that
// outlives its editor throws here.
DHTMLEditInterface *ownerOf(const DomObject &o)
{
    if (o.isNull() || !o.owner())
        throw ComponentError("no such object");
    return o.owner();
}
}

QVariant DomObject::get(const QString &member) const
{
    // A read looks to domInvoke just like a call without arguments: empty args, put false.
    return ownerOf(*this)->domInvoke(*this, member, {}, false);
}

void DomObject::put(const QString &member, const QVariant &value) const
{
    ownerOf(*this)->domInvoke(*this, member, {value}, true);
}

QVariant DomObject::call(const QString &member, const QVariantList &args) const
{
    return ownerOf(*this)->domInvoke(*this, member, args, false);
}

QList<DomObject> DomObject::getElementsByTagName(const QString &tag) const
{
    QList<DomObject> elements;
    // An answer that is no list gives no elements; a single entry that is no handle makes the
    // whole lookup throw.
    for (const QVariant &v : call("getElementsByTagName", {tag}).toList())
        elements << object(v);
    return elements;
}

EditStep::EditStep(DHTMLEditInterface *editor)
{
    // m_editor is set only when the begin worked, so the destructor cannot end a step that never
    // began.
    if (editor && step([&] { editor->EditStepBegin(); }))
        m_editor = editor;
}

EditStep::~EditStep()
{
    if (m_editor)
        step([&] { m_editor->EditStepEnd(); });
}

DomObject DomObject::object(const QVariant &v)
{
    if (!v.canConvert<DomObject>())
        throw ComponentError("not an object");
    DomObject o = v.value<DomObject>();
    // A default-made handle converts too, so it needs this second check.
    if (o.isNull())
        throw ComponentError("no object");
    return o;
}

QString DHTMLEditInterface::colourText(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        bool ok = false;
        const QString digits = s.startsWith('#') ? s.mid(1) : s;
        // Six digits are read as hex before decimal is tried: "255255" becomes #255255, while
        // "255" is the number 255 and becomes #FF0000.
        if (digits.size() == 6) {
            digits.toUInt(&ok, 16);
            if (ok)
                return '#' + digits.toUpper();
        }
        const int n = s.toInt(&ok);
        if (!ok)
            throw ComponentError("bad colour");
        return colourText(n);
    }
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    // The number's bytes come out in reverse order: 0xFF8000 gives #0080FF.
    if (!ok || n < 0 || n > 0xFFFFFF)
        throw ComponentError("bad colour");
    // red in the low byte
    return QString("#%1%2%3")
        .arg(n & 0xFF, 2, 16, QChar('0'))
        .arg((n >> 8) & 0xFF, 2, 16, QChar('0'))
        .arg((n >> 16) & 0xFF, 2, 16, QChar('0'))
        .toUpper();
}

int DHTMLEditInterface::positivePixels(const QVariant &v)
{
    bool ok = false;
    int n = 0;
    if (v.typeId() == QMetaType::QString)
        n = v.toString().trimmed().toInt(&ok);
    else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
        const double d = v.toDouble();
        // Only a double equal to its whole part passes: 8.0 gives 8, 8.5 fails.
        ok = d == double(int(d));
        n = int(d);
    } else
        n = v.toInt(&ok);
    if (!ok || n <= 0)
        throw ComponentError("not a positive whole number");
    return n;
}

QStringList blockFormatNames()
{
    return {"Normal", "Formatted", "Address", "Heading 1", "Heading 2", "Heading 3",
            "Heading 4", "Heading 5", "Heading 6", "Numbered List", "Bulleted List",
            "Directory List", "Menu List", "Definition Term", "Definition", "Paragraph"};
}

namespace {
// Being at namespace scope, both registrations run during static initialisation. The objects are
// created without a parent, whatever widget is passed.
ControlRegistration g_names(kBlockFmtNamesProgId,
                            [](QWidget *) -> QObject * { return new DEGetBlockFmtNamesParam; });
ControlRegistration g_table(kInsertTableProgId,
                            [](QWidget *) -> QObject * { return new DEInsertTableParam; });
}

}
