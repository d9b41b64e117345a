/*
 * Finds or creates the main window through Forms while callers see only the MainWindow interface.
 */
#include "MainWindow.h"

#include "mdiPRGMAIN.h"
#include "startup/Forms.h"

MainWindow::~MainWindow() = default;

MainWindow *MainWindowIfLoaded() { return FormIfLoaded<mdiPRGMAIN>(); }

MainWindow *MainWindowForm() { return Form<mdiPRGMAIN>(); }

bool MainWindowLoaded() { return FormLoaded<mdiPRGMAIN>(); }
