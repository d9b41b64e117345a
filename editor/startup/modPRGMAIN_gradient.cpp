#include "modPRGMAIN.h"

#include "startup/PictureBox.h"
#include "startup/Services.h"
#include "startup/clsPICGRDNT.h"

#include <QWidget>

namespace modPRGMAIN {

void PictureGradientDraw(QWidget *picture, float angle, qint32 Color1, qint32 Color2)
{
    if (::clsPICGRDNT *painter = svc::clsPICGRDNT) {
        painter->setAngle(angle);
        painter->setColor1(Color1);
        painter->setColor2(Color2);
        painter->Draw(picture);
    }
    // The persistent image now holds the gradient; show it even when painting failed.
    if (auto *box = qobject_cast<PictureBox *>(picture))
        box->Refresh();
    else if (picture)
        picture->update();
}

} // namespace modPRGMAIN
