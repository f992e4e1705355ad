/*
 * Defines the window pointers, null at start, and the error for using one too early or too late.
 */
#include "FormInstances.h"

#include <string>

TMainDlg* MainDlg = nullptr;
TGameInfoDlg* GameInfoDlg = nullptr;
TAboutBox* AboutBox = nullptr;
TSystemInfoDlg* SystemInfoDlg = nullptr;
TShipTypeInfoDlg* ShipTypeInfoDlg = nullptr;
TShipGroupInfoDlg* ShipGroupInfoDlg = nullptr;
TShipDesignDlg* ShipDesignDlg = nullptr;
TEmpireInfoDlg* EmpireInfoDlg = nullptr;
TGroupsInfoDlg* GroupsInfoDlg = nullptr;
TFleetInfoDlg* FleetInfoDlg = nullptr;

// The name "MainDlg" gives "The window MainDlg does not exist".
MissingFormError::MissingFormError(const char* name)
    : std::runtime_error(std::string("The window ") + name + " does not exist")
{
}
