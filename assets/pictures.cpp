// Placeholder until the info picture and the icon land.
#include "assets/pictures.h"

QImage InfoPicture()
{
    QImage picture(1000, 625, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

QIcon ProgramIcon()
{
    return QIcon();
}
