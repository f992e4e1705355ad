#pragma once

// Start-up of the viewer, apart from the message loop, so that tests create the windows
// exactly as the program does.

// The help file the application names; no command of the program opens it.
inline constexpr char kHelpFile[] = "Starfold.hlp";

// Sets the application's title ("Starfold"), icon and help file, and points the toolkit's
// own user settings at nothing, so that the program writes no file. Needs the application
// object.
void InitializeApplication();

// Creates the ten windows, once each, in start-up order: MainDlg, GameInfoDlg, AboutBox,
// SystemInfoDlg, ShipTypeInfoDlg, ShipGroupInfoDlg, ShipDesignDlg, EmpireInfoDlg,
// GroupsInfoDlg, FleetInfoDlg. The main window owns the other nine (they are its
// children), all start hidden.
void CreateForms();

// Deletes the ten windows (the main window and with it the others) and clears their
// instance pointers.
void FreeForms();
