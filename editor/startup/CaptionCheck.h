#pragma once
// A check box on a frame's caption line. The frame's caption begins with blanks and shows the
// words; the box stands in the blanks, only as wide as its square, so its own caption (whose
// access key still works) does not show; a transparent label over the words ticks the box on
// a click or a double-click, as a click on the box does.
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;

namespace CaptionCheck {

struct Controls {
    QCheckBox *check = nullptr;
    QLabel *label = nullptr;
};

// Places the box and the label on the frame's caption line; both follow the caption when the
// frame's font or size changes.
Controls OnFrame(QGroupBox *frame, const char *checkName, const QString &checkCaption, const char *labelName,
              const QString &labelCaption = QString());

} // namespace CaptionCheck
