#pragma once
// Windows are created by their first use and destroyed when they are unloaded:
//   Form<frmABOUTPLR>()->show();      // creates it when it is not loaded
//   if (FormLoaded<frmMYPROFSET>()) FormUnload<frmMYPROFSET>();
// A window class gives itself Qt::WA_DeleteOnClose, so closing it also unloads it.
#include <QPointer>
#include <QWidget>

namespace forms_detail {
template <class W> QPointer<W> &slot()
{
    static QPointer<W> p;
    return p;
}
} // namespace forms_detail

template <class W> W *Form()
{
    QPointer<W> &p = forms_detail::slot<W>();
    if (!p)
        p = new W();
    return p.data();
}

template <class W> bool FormLoaded() { return !forms_detail::slot<W>().isNull(); }

// The loaded window, or nullptr; never creates it.
template <class W> W *FormIfLoaded() { return forms_detail::slot<W>().data(); }

template <class W> void FormUnload()
{
    QPointer<W> &p = forms_detail::slot<W>();
    if (p) {
        W *w = p.data();
        p.clear();
        w->hide();
        delete w;
    }
}

// A window that is unloading itself (from its own timer or load) leaves the accessor at once,
// so that the next use creates a new window; the window then deletes itself.
template <class W> void FormForget(W *w)
{
    QPointer<W> &p = forms_detail::slot<W>();
    if (p == w)
        p.clear();
}
