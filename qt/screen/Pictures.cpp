#include "qt/screen/Pictures.h"

// XPM is C source by design: each picture is a character array that Qt's
// built-in XPM reader decodes. Reading it from memory this way, rather than
// as a file through QImageReader, spares loading every image-format plugin
// at start-up only to find the reader Qt already has.
#include "layout/EuroSign.xpm"
#include "layout/MainIcon.xpm"

QPixmap EuroSignPicture() { return QPixmap(EuroSign); }

QIcon ProgramIcon() { return QIcon(QPixmap(MainIcon)); }
