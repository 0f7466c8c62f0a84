#pragma once

#include "assets/language.h"

#include <QIcon>
#include <QImage>

#include <stdexcept>

// The stored pictures are compiled in; a build without one is broken, and
// showing a grey stand-in would hide that. Every loader throws this instead.
class MissingPicture : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A picture resource of the given size, as RGB32; throws MissingPicture when
// the resource is missing, unreadable or of another size.
QImage LoadPicture(const QString& resource, QSize size);

// The info picture (1000 x 625) that the info screen shows, with its words in
// the given language.
QImage InfoPicture(Language language = Language::German);

// The chart frame's two axis titles, anti-aliased on the frame's light grey
// field (600 x 600); the frame picture adds the outline, grid and ticks.
QImage FrameTitlesPicture(Language language = Language::German);

// The program's own icon, in every size it is drawn at.
QIcon ProgramIcon();
