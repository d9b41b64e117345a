#pragma once
// What the three page tools share about the main window and the active document window.
#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;
class QTextEdit;
class QWidget;
class MainWindow;

namespace PageEditSupport {

// The main window when it is loaded.
MainWindow *Main();
// A main-window menu item's check mark; false without the main window or the item.
bool Checked(const char *item);
// The window's Tag ("HTML" or "TXT"); "" for none.
QString Tag(QWidget *form);
bool IsPage(QWidget *form);
// The modified indicator of the status bar and File > Save.
void ModifiedStatus();
// Marks a document window modified and refreshes the indicator.
void MarkModified(QWidget *form);
// The document's text as it stands now, unsaved edits included; without a window the file's.
QString NewestPageText(QWidget *form, const QString &fileName);
// Fills a link dialog's list from the active page's newest text: hidden while it fills, emptied
// first when asked, each value found made a link and put on top; the store, when given, keeps
// the text scanned.
void LinkListFill(QTextEdit *store, QComboBox *box, const QString &fileName, bool clear,
                  const std::function<QStringList(const QString &text)> &values,
                  const std::function<QString(const QString &base, const QString &value)> &link);
// A page window's record of the view that holds its newest text.
void LastEdited(QWidget *form, const char *view);
// The "Custom Color" dialog of the main window's common dialog, opened at colour with its
// custom-colour part shown, centred on the screen; colour becomes its answer, which is the
// colour it opened with when cancelled. False when cancelled.
bool CustomColour(QWidget *owner, QColor &colour);

} // namespace PageEditSupport
