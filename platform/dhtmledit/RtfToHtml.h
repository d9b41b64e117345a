#pragma once
#include <QByteArray>
#include <QString>

namespace platform::dhtml {

// Rich text from the clipboard as HTML: paragraphs, line breaks, bold, italic and underline
// kept; fonts, colours and tables dropped; text escaped.
QString rtfToHtml(const QByteArray &rtf);

}
