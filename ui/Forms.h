#pragma once

#include "FormInstances.h"

// Creates the ten windows, once each, in start-up order: MainDlg, GameInfoDlg, AboutBox,
// SystemInfoDlg, ShipTypeInfoDlg, ShipGroupInfoDlg, ShipDesignDlg, EmpireInfoDlg,
// GroupsInfoDlg, FleetInfoDlg. The main window owns the other nine (they are its
// children), all start hidden.
void CreateForms();

// Deletes the ten windows (the main window and with it the others) and clears their
// instance pointers.
void FreeForms();
