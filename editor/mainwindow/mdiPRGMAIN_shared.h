#pragma once
// Helpers that several of the main window's sources share; private to editor/mainwindow.
#include "platform/dhtmledit/DHTMLEditInterface.h"

namespace mdiPRGMAIN_shared {

using platform::DHTMLEditInterface;

// Page editor command ids and options sent from here.
enum : int {
    DECMD_SETBACKCOLOR = 5042,
    DECMD_SETBLOCKFMT = 5043,
    DECMD_SETFONTNAME = 5044,
    DECMD_SETFONTSIZE = 5045,
    DECMD_SETFORECOLOR = 5046,
    OLECMDEXECOPT_DONTPROMPTUSER = 2,
};

inline QObject *childByName(QWidget *form, const char *name)
{
    return form ? form->findChild<QObject *>(QString::fromLatin1(name)) : nullptr;
}

// Sends a page editor command to a document window; false when it has no page editor or the
// editor refuses the command.
inline bool editorCommand(QWidget *form, int id, int option, const QVariant &value)
{
    QObject *editor = childByName(form, "dhtmlEDITOR");
    if (!editor)
        return false;
    if (auto *e = qobject_cast<DHTMLEditInterface *>(editor)) {
        try {
            e->ExecCommand(id, option, value);
        } catch (...) {
            return false;
        }
        return true;
    }
    return QMetaObject::invokeMethod(editor, "ExecCommand", Q_ARG(int, id), Q_ARG(int, option), Q_ARG(QVariant, value));
}

inline QWidget *activeControl(QWidget *form)
{
    if (!form)
        return nullptr;
    if (auto *w = qobject_cast<QWidget *>(form->property("ActiveControl").value<QObject *>()))
        return w;
    return form->focusWidget();
}

inline bool isPage(QWidget *form) { return form && form->property("Tag").toString() == "HTML"; }

} // namespace mdiPRGMAIN_shared
