#include "StartUp.h"

#include "AboutDialog.h"
#include "EmpireInfoDialog.h"
#include "FleetInfoDialog.h"
#include "GameInfoDialog.h"
#include "GroupsInfoDialog.h"
#include "MainDialog.h"
#include "ShipDesignDialog.h"
#include "ShipGroupInfoDialog.h"
#include "ShipTypeInfoDialog.h"
#include "SystemInfoDialog.h"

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

void CreateForms()
{
    MainDlg = new TMainDlg;
    GameInfoDlg = new TGameInfoDlg(MainDlg);
    AboutBox = new TAboutBox(MainDlg);
    SystemInfoDlg = new TSystemInfoDlg(MainDlg);
    ShipTypeInfoDlg = new TShipTypeInfoDlg(MainDlg);
    ShipGroupInfoDlg = new TShipGroupInfoDlg(MainDlg);
    ShipDesignDlg = new TShipDesignDlg(MainDlg);
    EmpireInfoDlg = new TEmpireInfoDlg(MainDlg);
    GroupsInfoDlg = new TGroupsInfoDlg(MainDlg);
    FleetInfoDlg = new TFleetInfoDlg(MainDlg);
}

void FreeForms()
{
    delete MainDlg;
    MainDlg = nullptr;
    GameInfoDlg = nullptr;
    AboutBox = nullptr;
    SystemInfoDlg = nullptr;
    ShipTypeInfoDlg = nullptr;
    ShipGroupInfoDlg = nullptr;
    ShipDesignDlg = nullptr;
    EmpireInfoDlg = nullptr;
    GroupsInfoDlg = nullptr;
    FleetInfoDlg = nullptr;
}
