#pragma once
// Checks shared by the picture dialogs' tests: where a common dialog stands when shown, and
// which Help Center page F1 opens.
#include "common/TestEnv.h"
#include "common/ModalAnswerer.h"
#include "platform/webbrowser/WebBrowser.h"
#include "startup/clsDLGHOOK.h"
#include "status/frmHELPDLOG.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

// Whether a dialog on show stands where the program's dialog hook centres one: the centre of
// its screen by the hook's own formula, not where the dialog would open over its owner.
inline bool CentredOnScreen(const QWidget *dialog)
{
    const QRect screen = dialog->screen()->geometry();
    const QSize outer = dialog->frameGeometry().size();
    int x = 0, y = 0;
    ModDLGHOOK::CentrePosition(screen.width(), screen.height(), outer.width(), outer.height(),
                               1440.0 / dialog->screen()->logicalDotsPerInchX(), &x, &y);
    return dialog->pos() == screen.topLeft() + QPoint(x, y);
}

// The address the Help Center opens at when F1 is pressed in window; "" when none opened.
inline QString HelpAddressOnF1(QWidget *window)
{
    QString url;
    ModalAnswerer answer({[&](QWidget *w) {
        auto *help = qobject_cast<frmHELPDLOG *>(w);
        if (!help)
            return;
        testenv::waitFor([&] { return !help->webWINDOW->LocationURL().isEmpty(); }, 5000);
        url = help->webWINDOW->LocationURL();
        help->close();
    }});
    QTest::keyClick(window, Qt::Key_F1);
    return answer.answered() == 1 ? url : QString();
}
