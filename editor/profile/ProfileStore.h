#pragma once
// The personal profile in memory: the 25 details of the profile file, shared by every reader
// (the Insert > My Profile items, their menu state) and by the My Profile window, which edits
// them in place. While the window holds the store its boxes' texts are the details, unconfirmed
// edits included; when it lets go, those edits are thrown away and the next reader reads the
// file again. Reading a file that is not there begins it empty; files are the user's alone.
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVector>

class ProfileStore : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDetails = 25;

    // The program's one store.
    static ProfileStore &Shared();

    // A detail as the readers see it (brings the store up to date first).
    QString Detail(int d);
    // Without the window: reads the profile file of the profile folder when the store holds
    // nothing yet, or another file, or that file changed since it was read.
    void Refresh();
    // The details as they stand, without a refresh.
    const QVector<QString> &Details() const { return m_details; }
    // Sets a detail; DetailChanged when the text differs.
    void SetDetail(int d, const QString &text);

    // Empties every detail, then reads the file over them (a missing file is begun empty).
    void Load(const QString &path);
    // Reads the file over the details; those it holds no record for keep their texts. A missing
    // file is begun empty. False when the file can be neither read nor begun, and nothing changes.
    bool Overlay(const QString &path);
    // Writes the details to the file, replacing it whole or not at all, readable and writable
    // by the user alone. False with the system's reason when it cannot.
    bool Save(const QString &path, QString *error = nullptr);
    // The file last read or written.
    QString FilePath() const { return m_path; }

    // The My Profile window holds the store while it is loaded; Release throws its unwritten
    // edits away.
    void Hold();
    void Release();
    bool Held() const { return m_held; }

    // A folder that other users may write to, or that belongs to another user: no place for
    // personal details. A folder that does not exist is not shared.
    static bool FolderShared(const QString &folder);

signals:
    void DetailChanged(int d, const QString &text);

private:
    struct Stamp {
        bool exists = false;
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const Stamp &o) const { return exists == o.exists && size == o.size && modified == o.modified; }
    };
    static Stamp StampOf(const QString &path);
    bool readOver(const QString &path);

    QVector<QString> m_details = QVector<QString>(kDetails);
    QString m_path;
    Stamp m_stamp;
    bool m_loaded = false;
    bool m_held = false;
};
