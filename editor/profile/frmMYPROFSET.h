#pragma once
// The "My Profile" window: the user's 25 personal details, kept in a profile file.
#include <QDialog>
#include <QLineEdit>
#include <QVector>

class frmMYPROFSET : public QDialog
{
    Q_OBJECT
public:
    explicit frmMYPROFSET(QWidget *parent = nullptr);
    // Loads the profile file of that path into the 25 detail boxes; creates an empty file when
    // it is missing.
    void ProfileLocalOpen(const QString &FINLENAMESTR);

    QVector<QLineEdit *> txtDETAILS;

    // The records of a profile file: texts in double quotes, one after another.
    static QStringList ParseRecords(const QByteArray &bytes);
};
