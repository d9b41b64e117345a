/*
 * Appends copy into a buffer that is usually longer than the text, so lngLENGTH alone tells where
 * the text ends and Value cuts there.
 */
#include "cmSTRING.h"

void cmSTRING::Append(const QString &text)
{
    if (text.isEmpty())
        return;
    const int needed = lngLENGTH + int(text.size());
    if (lngCAPACITY < needed) {
        // Appending 3 characters to an empty builder makes room for 6, so 3 more fit without a new
        // buffer.
        lngCAPACITY = 2 * needed;
        QString grown = BufferAllocate(lngCAPACITY);
        std::copy(strBUFFER.constData(), strBUFFER.constData() + lngLENGTH, grown.data());
        strBUFFER = grown;
    }
    std::copy(text.constData(), text.constData() + text.size(), strBUFFER.data() + lngLENGTH);
    lngLENGTH = needed;
}

void cmSTRING::Clear()
{
    lngLENGTH = 0;
    lngCAPACITY = 0;
    strBUFFER = QString();
}

QString cmSTRING::Value() const { return strBUFFER.left(lngLENGTH); }

QString cmSTRING::BufferAllocate(int count)
{
    QString s;
    s.resize(count); // contents are written before they are read
    return s;
}
