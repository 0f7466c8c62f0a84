#include "assets/pictures.h"

// Both pictures are stored finished (made by the generators in assets/tools)
// and compiled in, so every machine shows the same pixels.

QImage InfoPicture()
{
    return QImage(QStringLiteral(":/pictures/info/info_picture.png")).convertToFormat(QImage::Format_RGB32);
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/pictures/icons/hicolor/%1x%1/apps/orbelin.png").arg(size), QSize(size, size));
    return icon;
}
