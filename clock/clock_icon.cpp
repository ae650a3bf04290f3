// SPDX-License-Identifier: MIT
#include "clock/clock_icon.h"

#include "clock/clock_renderer.h"
#include "ui/image_canvas.h"

#include <QPixmap>

namespace wendimore {

// Paints the face afresh at each of five sizes instead of scaling one picture, so the hands are
// measured for each: at 16 pixels the hour hand is 3 long and 1 wide.
QIcon clockIcon()
{
    FaceSettings face;
    face.frameRectangle = false; // a round face reads better at icon sizes
    QIcon icon;
    for (int side : {16, 32, 48, 64, 128}) {
        QImage image(side, side, QImage::Format_RGB32);
        {
            ImageCanvas canvas(image);
            paintFace(canvas, side, side, face, computeHandMeasures(side, side, HandPercents{}),
                      TimeOfDay{10, 10, 35, 0});
        }
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace wendimore
