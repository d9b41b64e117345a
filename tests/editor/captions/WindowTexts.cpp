/*
 * Reads texts from live objects by trying their types in a fixed order, with properties looked up
 * by name for the library controls. Named finds an object, Caption, Tip and Items read it, and
 * Dump walks the whole tree with those three. Nothing is kept between calls, so each answer is the
 * state at that moment. An object of an unknown kind gives an empty text or list, not an error.
 */
#include "WindowTexts.h"

#include "platform/shell/Twips.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QToolButton>
#include <QWidget>

namespace windowtexts {

QString Caption(const QObject *o)
{
    if (!o)
        return QString();
    // A top-level window answers with its title before any property is asked. A menu is a window
    // to Qt as well, and is let through so that its own title is read further down.
    if (auto *w = qobject_cast<const QWidget *>(o); w && w->isWindow() && !qobject_cast<const QMenu *>(o))
        return w->windowTitle();
    // Asked before the Qt types, so a control that is built on a Qt class and has a Caption of its
    // own answers with that one.
    const QVariant c = o->property("Caption");
    if (c.isValid())
        return c.toString();
    if (auto *b = qobject_cast<const QAbstractButton *>(o))
        return b->text();
    if (auto *l = qobject_cast<const QLabel *>(o))
        return l->text();
    if (auto *g = qobject_cast<const QGroupBox *>(o))
        return g->title();
    if (auto *e = qobject_cast<const QLineEdit *>(o))
        return e->text();
    if (auto *t = qobject_cast<const QPlainTextEdit *>(o))
        return t->toPlainText();
    if (auto *t = qobject_cast<const QTextEdit *>(o))
        return t->toPlainText();
    if (auto *m = qobject_cast<const QMenu *>(o))
        return m->title();
    if (auto *a = qobject_cast<const QAction *>(o))
        return a->text().section('\t', 0, 0); // a key shown after a tab is no part of the caption
    if (auto *c2 = qobject_cast<const QComboBox *>(o))
        return c2->currentText();
    // Property names are case-sensitive, so this does not match the "text" property of Qt's own
    // classes.
    const QVariant t = o->property("Text");
    if (t.isValid())
        return t.toString();
    return QString();
}

QString Tip(const QObject *o)
{
    if (!o)
        return QString();
    const QVariant t = o->property("ToolTip");
    // An empty ToolTip falls through to Qt's own tip.
    if (t.isValid() && !t.toString().isEmpty())
        return t.toString();
    if (auto *w = qobject_cast<const QWidget *>(o))
        return w->toolTip();
    // For an action without a tip of its own Qt derives one from its text, so this can be filled
    // though no tip was set.
    if (auto *a = qobject_cast<const QAction *>(o))
        return a->toolTip();
    return QString();
}

QStringList Items(const QObject *o)
{
    QStringList out;
    if (auto *c = qobject_cast<const QComboBox *>(o)) {
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
    } else if (auto *l = qobject_cast<const QListWidget *>(o)) {
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
    } else if (auto *t = qobject_cast<const QTabBar *>(o)) {
        for (int i = 0; i < t->count(); ++i)
            out << t->tabText(i);
    } else if (auto *t = qobject_cast<const QTabWidget *>(o)) {
        for (int i = 0; i < t->count(); ++i)
            out << t->tabText(i);
    } else if (auto *t = qobject_cast<const QTreeWidget *>(o)) {
        // Visits the entries of all levels, each parent before its children, and takes the first
        // column. The iterator wants a non-const tree, hence the cast; nothing is changed.
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(t)); *it; ++it)
            out << (*it)->text(0);
    } else if (o && o->metaObject()->indexOfMethod("TABS(int)") >= 0) {
        // A strip of the tab library: its tabs by position, from 1, with their captions.
        for (int i = 1;; ++i) {
            // No count is asked for: the loop ends at the first position where the call fails or
            // gives no tab. A strip of two tabs is asked for 1, 2 and 3.
            QObject *tab = nullptr;
            if (!QMetaObject::invokeMethod(const_cast<QObject *>(o), "TABS", Q_RETURN_ARG(QObject *, tab), Q_ARG(int, i)) || !tab)
                break;
            out << tab->property("Caption").toString();
        }
    } else if (auto *m = qobject_cast<const QMenu *>(o)) {
        // A submenu counts as one item by its own text; its entries are not listed.
        for (const QAction *a : m->actions())
            if (!a->isSeparator())
                out << a->text().section('\t', 0, 0);
    }
    return out;
}

QObject *Named(QWidget *window, const QString &name)
{
    if (!window)
        return nullptr;
    // An empty name means the window itself, as in the table's title and size lines.
    if (name.isEmpty() || window->objectName() == name)
        return window;
    if (QObject *o = window->findChild<QObject *>(name))
        return o;
    // "btnYES(1)": the second of a control array, in the order the window made them.
    static const QRegularExpression element(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    const QRegularExpressionMatch m = element.match(name);
    if (m.hasMatch()) {
        // The index counts from 0: with two objects named btnYES, "btnYES(0)" is the first,
        // "btnYES(1)" the second and "btnYES(2)" gives nullptr.
        const QList<QObject *> all = window->findChildren<QObject *>(m.captured(1));
        const int i = m.captured(2).toInt();
        return i < all.size() ? all.at(i) : nullptr;
    }
    return nullptr;
}

namespace {
// Writes the object and then its children, indented two blanks more per level. `o` must not be
// null, as its class name is read at once.
void dumpOne(const QObject *o, QString &out, int depth)
{
    QString line = QString(depth * 2, ' ') + QString::fromLatin1(o->metaObject()->className()) + " " + o->objectName();
    const QString c = Caption(o);
    if (!c.isEmpty())
        line += " | \"" + c + "\"";
    if (const QString tip = Tip(o); !tip.isEmpty())
        line += " | tip \"" + tip + "\"";
    if (auto *w = qobject_cast<const QWidget *>(o)) {
        // The root gets its size alone even when it is embedded in another widget. Places of the
        // others are relative to their parent.
        if (w->isWindow() || depth == 0)
            line += QStringLiteral(" | size %1 x %2 twips")
                        .arg(platform::pixelsToTwips(w->width()))
                        .arg(platform::pixelsToTwips(w->height()));
        else
            line += QStringLiteral(" | at %1, %2; %3 x %4%5")
                        .arg(platform::pixelsToTwips(w->x()))
                        .arg(platform::pixelsToTwips(w->y()))
                        .arg(platform::pixelsToTwips(w->width()))
                        .arg(platform::pixelsToTwips(w->height()))
                        .arg(w->isHidden() ? QStringLiteral(", hidden") : QString());
    }
    const QStringList items = Items(o);
    if (!items.isEmpty())
        line += " | items \"" + items.join("\", \"") + "\"";
    out += line + '\n';
    // Children that are no widgets, such as actions and layouts, get a line too, without place or
    // size.
    for (const QObject *ch : o->children())
        dumpOne(ch, out, depth + 1);
}
} // namespace

QString Dump(QWidget *window)
{
    QString out;
    dumpOne(window, out, 0);
    return out;
}

} // namespace windowtexts
