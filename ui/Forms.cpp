/*
 * Builds and destroys the application's windows as one parent-child tree and keeps the global
 * pointers in step with it.
 */
#include "Forms.h"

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

void CreateForms()
{
    // Must come first: the pointer is passed as the parent to each window below.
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
    // Qt deletes the children along with their parent, so deleting them here too would be wrong;
    // their pointers only need clearing, after which Existing throws instead of returning a
    // destroyed window.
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
