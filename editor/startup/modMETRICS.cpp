#include "modMETRICS.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <cmath>

namespace modMETRICS {

QString MessageFontName()
{
    return QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
}

QString MessageFontSize()
{
    const double pt = QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).pointSizeF();
    const long n = std::lrint(pt);
    return n == 0 ? QString() : QString::number(n);
}

} // namespace modMETRICS
