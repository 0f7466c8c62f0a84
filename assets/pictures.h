#pragma once

#include <QIcon>
#include <QImage>

// The info picture (1000 x 625) that the info screen shows.
QImage InfoPicture();

// The program's own icon, in every size it is drawn at.
QIcon ProgramIcon();
