#include "ui/Pictures.h"

#include <QString>

// The resources live in a static library, whose registration the linker
// would drop as unreferenced; registering them by hand keeps them. This sits
// outside any namespace because Q_INIT_RESOURCE declares a global function.
static void RegisterPictureResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(Pictures);
        return true;
    }();
    (void)registered;
}

namespace {

QPixmap LoadPicture(const char* path)
{
    RegisterPictureResources();
    return QPixmap(QString::fromLatin1(path), "XPM");
}

}  // namespace

QPixmap EuroSignPicture()
{
    return LoadPicture(":/pictures/EuroSign.xpm");
}

QIcon ProgramIcon()
{
    return QIcon(LoadPicture(":/pictures/MainIcon.xpm"));
}
