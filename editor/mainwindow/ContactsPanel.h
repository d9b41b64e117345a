#pragma once
// The file-browser side panel of the main window: a folder tree over the chosen folder's files,
// and at the right edge a splitter with a collapse button. Its one state is the splitter's left
// edge L in twips: the panel is L plus the splitter wide, and below 100 twips the tree and the
// list are hidden. "Contacts Panel Width" (the last open L) and "MINIMIZED" (the last L, 0 when
// collapsed) under "mdiPRGIDX\Details" keep it. The main window creates it hidden.
#include <QString>
#include <QWidget>

class cbtn;
class QFileSystemModel;
class QListWidget;
class QTreeView;

class ContactsPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kSplitterWidth = 195;
    static constexpr double kDesignedLeft = 3585;
    static constexpr double kReopenMinimum = 3300;

    explicit ContactsPanel(QWidget *parent = nullptr);

    QTreeView *ftvFOLDERS = nullptr;
    QWidget *picFRAMECONTACTS = nullptr;
    QListWidget *flbFILES = nullptr;
    QWidget *picHSPLITBARMDI = nullptr;
    QWidget *picBARCONTROL = nullptr;
    cbtn *btnCLOSE = nullptr;

    // The splitter's left edge, in twips.
    double L() const { return m_left; }
    void setL(double twips) { m_left = twips; }
    // The folder the file list shows, and the files it lists.
    QString FilesPath() const { return m_path; }
    void FilesPathSet(const QString &folder);
    // The tree's selected folder, read and set.
    QString FolderSelected() const;
    void FolderSelect(const QString &folder);

    // The layout: every width from L, both settings written, the active document re-laid.
    void SplitterBar();
    void btnCLOSE_Click();
    void flbFILES_DblClick();
    // A drag over the splitter: x in twips from its left edge, the buttons held.
    void picHSPLITBARMDI_MouseMove(Qt::MouseButtons buttons, double x);
    void picHSPLITBARMDI_MouseUp();

protected:
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void ButtonRedraw();
    QString Load(const QString &name, const QString &def) const;
    void Save(const QString &name, double value) const;

    double m_left = kDesignedLeft;
    QString m_path;
    QFileSystemModel *m_folders = nullptr;
};
