/*
 * Finds the lower-case access key that "&" marks in a caption, or a null character: "&Save" gives
 * "s", "A && &B" gives "b", "Save&" gives none.
 */
#include "ColourMath.h"

namespace zavddp {

QChar AccessKeyFromCaption(const QString &caption)
{
    if (caption.size() < 2)
        return QChar();
    const int p = caption.indexOf('&');
    if (p < 0 || p + 1 >= caption.size())
        return QChar();
    if (caption.at(p + 1) != '&')
        return caption.at(p + 1).toLower();
    // Only the first two ampersands count.
    const int q = caption.indexOf('&', p + 2);
    if (q < 0 || q + 1 >= caption.size() || caption.at(q + 1) == '&')
        return QChar();
    return caption.at(q + 1).toLower();
}

} // namespace zavddp
