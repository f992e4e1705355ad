#include "StartUp.h"

#include "AboutDialog.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QSettings>

void InitializeApplication()
{
    // The title, by its name only: a display name would be appended to every window's
    // caption on X11.
    QApplication::setApplicationName(QStringLiteral("Starfold"));
    QApplication::setDesktopFileName(QStringLiteral("starfold"));
    QApplication::setWindowIcon(QPixmap::fromImage(ProgramPicture(QSize(64, 64))));
    qApp->setProperty("helpFile", QString::fromLatin1(kHelpFile));
    // The program keeps no settings, but Qt's file dialog saves its own (QtProject.conf)
    // whenever one is destroyed. Under the null device no settings file can be created.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}
