#include "clsDOCUMENTS.h"

#include "mainwindow/mdiPRGMAIN.h"
#include "startup/Forms.h"

// Until document windows exist, a new or opened document only brings up the main window.
void clsDOCUMENTS::DocumentCreatehtml() { Form<mdiPRGMAIN>()->show(); }

void clsDOCUMENTS::DocumentOpenType(const QString &) { Form<mdiPRGMAIN>()->show(); }

void clsDOCUMENTS::RecentFilesListAdd(const QString &) {}

void clsDOCUMENTS::setFilter(const QString &filter) { Form<mdiPRGMAIN>()->cdlDIALOG.Filter = filter; }

void clsDOCUMENTS::CMDialogFilterInsertFiles()
{
    setFilter("All Documents and Pictures (*.bmp;*.jpg;*.gif;*.html;*.htm;*.txt;)|*.bmp;*.jpg;*.gif;*.html;*.htm;*.txt;|"
              "All Documents (*.html;*.htm;*.txt;*.prb)|*.html;*.htm;*.txt;*.prb|"
              "All Pictures (*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif|HTML Documents (*.html;*.htm)|*.html;*.htm|"
              "Text Documents (*.txt)|*.txt|Du Divadud Adaz (*.prb)|*.prb|JPG Pictures (*.jpg)|*.jpg|"
              "GIF Pictures (*.gif)|*.gif|BMP Pictures (*.bmp)|*.bmp|All Files (*.*)|*.*");
}

void clsDOCUMENTS::CMDialogFilterOpenCSS() { setFilter("Cascade Style Sheets (*.css)|*.css|All Files (*.*)|*.*"); }

void clsDOCUMENTS::CMDialogFilterOpenDocument()
{
    setFilter("All Documents (*.html;*.htm;*.txt;*.xml;*.css;*.prb)|*.html;*.htm;*.txt;*.xml;*.css;*.prb|"
              "HTML Documents (*.html;*.htm)|*.html;*.htm|Text Documents (*.txt)|*.txt|XML Documents (*.xml)|*.xml|"
              "Cascade Style Sheets (*.css)|*.css|Du Divadud Adaz (*.prb)|*.prb|All Files (*.*)|*.*");
}

void clsDOCUMENTS::CMDialogFilterOpenMETAKeywordList() { setFilter("Keyword Lists (*.kwl)|*.kwl|All Files (*.*)|*.*"); }

void clsDOCUMENTS::CMDialogFilterOpenPictures()
{
    setFilter("All Pictures (*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif|JPG Pictures (*.jpg)|*.jpg|"
              "GIF Pictures (*.gif)|*.gif|BMP Pictures (*.bmp)|*.bmp|All Files (*.*)|*.*");
}

void clsDOCUMENTS::CMDialogFilterOpenWebOnly() { setFilter("HTML Documents (*.html;*.htm)|*.html;*.htm"); }

void clsDOCUMENTS::CMDialogFilterSaveCSS() { setFilter("Cascade Style Sheets (*.css)|*.css|All Files (*.*)|*.*"); }

void clsDOCUMENTS::CMDialogFilterSaveMETAKeywordList() { setFilter("Keyword Lists (*.kwl)|*.kwl"); }

void clsDOCUMENTS::CMDialogFilterSavePictures() { setFilter("BMP Pictures (*.bmp)|*.bmp"); }

void clsDOCUMENTS::CMDialogFilterSAVETextOnly()
{
    setFilter("Text Documents (*.txt)|*.txt|XML Documents (*.xml)|*.xml|Cascade Style Sheets (*.css)|*.css|All Files|*.*");
}

void clsDOCUMENTS::CMDialogFilterSaveWebOnly()
{
    setFilter("HTML Documents (*.html)|*.html|HTM Documents (*.htm)|*.htm|All Files|*.*");
}
