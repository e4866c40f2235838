#pragma once
// The window's two pictures, held as XPM text compiled into the program and
// decoded by Qt's own XPM reader.

#include <QIcon>
#include <QPixmap>

// The euro sign that Image1 and Image2 show: 18 × 23, black on RGB 128, 255,
// 255, no transparent pixel.
QPixmap EuroSignPicture();

// The program's icon MAINICON, 32 × 32, yellow on blue: the window's icon and
// the application's.
QIcon ProgramIcon();
