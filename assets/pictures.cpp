#include "assets/pictures.h"

#include <QFile>

// The pictures are stored finished (made by the generators in assets/tools)
// and compiled in, so every machine shows the same pixels.

QImage LoadPicture(const QString& resource, QSize size)
{
    const QImage picture(resource);
    if (picture.size() != size)
        throw MissingPicture("the picture resource " + resource.toStdString() + " is missing or damaged");
    return picture.convertToFormat(QImage::Format_RGB32);
}

QImage InfoPicture(Language language)
{
    return LoadPicture(language == Language::English ? QStringLiteral(":/pictures/info/info_picture_en.png")
                                                     : QStringLiteral(":/pictures/info/info_picture.png"),
                       QSize(1000, 625));
}

QImage FrameTitlesPicture(Language language)
{
    return LoadPicture(language == Language::English ? QStringLiteral(":/chart/frame_titles_en.png")
                                                     : QStringLiteral(":/chart/frame_titles.png"),
                       QSize(600, 600));
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral(":/pictures/icons/hicolor/%1x%1/apps/orbelin.png").arg(size);
        if (!QFile::exists(file))
            throw MissingPicture("the icon resource " + file.toStdString() + " is missing");
        icon.addFile(file, QSize(size, size));
    }
    return icon;
}
