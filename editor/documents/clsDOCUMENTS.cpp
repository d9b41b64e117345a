#include "clsDOCUMENTS.h"

#include "mainwindow/mdiPRGMAIN.h"
#include "startup/Forms.h"

// Until document windows exist, a new or opened document only brings up the main window.
void clsDOCUMENTS::DocumentCreatehtml() { Form<mdiPRGMAIN>()->show(); }

void clsDOCUMENTS::DocumentOpenType(const QString &) { Form<mdiPRGMAIN>()->show(); }

void clsDOCUMENTS::RecentFilesListAdd(const QString &) {}
