#pragma once
// The Picture Explorer: a folder tree and the pictures of the selected folder as thumbnails
// (browse mode), or one picture to crop, flip, mirror, resize and filter (edit mode); it
// renames, copies, moves, deletes, previews and hands pictures to the active document.
// Modeless; created by its first use and gone when closed.
#include "PictureExplorerRules.h"

#include <QMainWindow>
#include <QStringList>
#include <QTimer>

class EditPicture;
class FolderTree;
class KeyedToolBar;
class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QProgressBar;
class QScrollArea;
class QSplitter;

class frmPICXPLOR : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmPICXPLOR(QWidget *parent = nullptr);
    ~frmPICXPLOR() override;

    KeyedToolBar *tlbWEBPREVIEW = nullptr;
    QComboBox *cboFILETYPE = nullptr;
    QComboBox *cboTHUMBNAIL = nullptr;
    QSplitter *picFRAMEFOLDERS = nullptr; // the browse pane; its handle is the splitter bar
    FolderTree *ftvFOLDERS = nullptr;
    QListWidget *lsvTHUMBNAILS = nullptr;
    QScrollArea *framEDIT = nullptr; // the edit pane with its scroll bars
    EditPicture *imgEDITMAIN = nullptr;
    QLabel *stbPICTURES[4] = {};
    QProgressBar *prgPICLOAD = nullptr;
    QMenu *mnuRCTOP = nullptr;

    // A menu item by its name ("mnuFILEDELETE"), or nullptr.
    QAction *MenuItem(const QString &name) const;

    // Browse mode: fills the list with the pictures of folder, a few at a time between
    // the window's events; a new load or the window's close stops the one running.
    void ThumbnailsLoad(const QString &folder);
    bool ThumbnailsLoading() const { return m_loader.isActive(); }
    // The most pictures one turn of the event loop loads.
    static constexpr int ThumbnailsPerTurn = 24;
    void PictureInfoShow(const QString &path);
    void StatusPanelsClear();
    // The selected folder, and the selected picture's full path ("" with none selected).
    QString SelectedFolder() const;
    QString SelectedPath() const;
    bool EditMode() const;

    // Edit mode.
    void EditAreaLayout();
    // Runs the engine's filter over the picture at its displayed size; false when the
    // picture was too large (the user is told) or there is none.
    bool PictureFilterApply(int filter, int value);
    // Writes the edited picture at its displayed size as a bitmap, whatever the name's
    // extension; false when nothing was written.
    bool PictureSaveTo(const QString &fileName);
    // Hands the selected picture, or in edit mode the edited one, to the active document.
    void PictureInsert();

public slots:
    void tlbWEBPREVIEW_ButtonClick(const QString &key);
    void cboFILETYPE_Click();
    void cboTHUMBNAIL_Click();
    void ftvFOLDERS_SelectionChange(const QString &folder);
    void lsvTHUMBNAILS_Click();
    void lsvTHUMBNAILS_DblClick();
    void mnuRCEDIT_Click();
    void mnuRCCOPYTOFOLDER_Click();
    void mnuRCMOVETOFOLDER_Click();
    void mnuRCRENAME_Click();
    void mnuRCDELETE_Click();
    void mnuRCANIMGIFPREVIEW_Click();
    void mnuADJUSTFLIP_Click();
    void mnuADJUSTMIRROR_Click();
    void mnuADJUSTRESIZEIN_Click();
    void mnuADJUSTRESIZEOUT_Click();
    void mnuADJUSTCROP_Click();
    void PictureSaveAs();
    void mnuHELPTOPICS_Click();

signals:
    // After each turn of a load: how many of the folder's pictures are in the list.
    void ThumbnailsProgress(int loaded, int total);
    void ThumbnailsLoaded();

protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    friend class ThumbnailCaptionDelegate;
    QAction *addItem(QMenu *menu, const QString &name, const QString &caption, const QString &shortcut = {});
    void buildMenus();
    void Form_Load();
    void Form_Unload();
    void settingsSave();
    void thumbnailsNext();
    void thumbnailsDone();
    void applyStates(const PictureExplorerRules::CommandState &s);
    PictureExplorerRules::CommandState states() const;
    void enterBrowse();
    bool enterEdit(bool fromContextMenu);
    void editBitmapSet(const QImage &bitmap, QSize displayed);
    void transfer(bool move);
    void contextMenuOpen(const QPoint &globalPos);
    // The in-place rename of item's caption to text; false keeps the caption.
    bool captionRename(QListWidgetItem *item, const QString &text);
    // Whether item is still one of the list's (the list was not filled again since).
    bool itemStillListed(QListWidgetItem *item, quint64 generation) const;
    // Whether the active document is a page.
    static bool activePage();

    QHash<QString, QAction *> m_items;
    QTimer m_loader;
    QString m_loadFolder;
    QStringList m_loadFiles;
    int m_loadNext = 0;
    quint64 m_listGeneration = 0;
    int lngTHUMBSIZE = 106;
    bool blnFORMLOADING = false;
    bool blnRIGHTCLICK = false;
    bool blnPICTURESFOUND = false;
    bool blnUNLOADATLOAD = false;
    bool m_unloaded = false;
    QString m_editPath;
};
