#include "frmMYPROFSET.h"

#include <QFile>
#include <QFormLayout>

frmMYPROFSET::frmMYPROFSET(QWidget *parent) : QDialog(parent)
{
    setObjectName("frmMYPROFSET");
    setWindowTitle("My Profile");
    setAttribute(Qt::WA_DeleteOnClose);
    auto *form = new QFormLayout(this);
    for (int i = 0; i < 25; ++i) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString("txtDETAILS_%1").arg(i));
        txtDETAILS << e;
        form->addRow(QString::number(i + 1), e);
    }
}

QStringList frmMYPROFSET::ParseRecords(const QByteArray &bytes)
{
    QStringList records;
    const QString text = QString::fromUtf8(bytes);
    qsizetype i = 0;
    while (true) {
        const qsizetype open = text.indexOf('"', i);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf('"', open + 1);
        if (close < 0)
            break;
        records << text.mid(open + 1, close - open - 1);
        i = close + 1;
    }
    return records;
}

void frmMYPROFSET::ProfileLocalOpen(const QString &FINLENAMESTR)
{
    QFile f(FINLENAMESTR);
    if (!f.exists()) {
        if (f.open(QIODevice::WriteOnly))
            f.close();
        return;
    }
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QStringList records = ParseRecords(f.readAll());
    for (int i = 0; i < txtDETAILS.size() && i < records.size(); ++i)
        txtDETAILS[i]->setText(records[i]);
}
