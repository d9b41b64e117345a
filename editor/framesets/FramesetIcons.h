#pragma once
// The pictures of the template list: each template's page as its layout lays it out with the
// bars where the template starts them, drawn at 100 x 65 pixels on a transparent ground.
#include <QImage>

namespace FramesetIcons {
constexpr int kWidth = 100;
constexpr int kHeight = 65;
// The page's place inside the picture.
constexpr int kPageLeft = 12, kPageTop = 3, kPageWidth = 76, kPageHeight = 59;

// Template 1 to 14; a blank page for any other number.
QImage TemplateIcon(int number);
}
