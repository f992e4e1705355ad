#pragma once

#include <stdexcept>

class TAboutBox;
class TEmpireInfoDlg;
class TFleetInfoDlg;
class TGameInfoDlg;
class TGroupsInfoDlg;
class TMainDlg;
class TShipDesignDlg;
class TShipGroupInfoDlg;
class TShipTypeInfoDlg;
class TSystemInfoDlg;

// The ten windows of the viewer, one instance each. CreateForms sets the pointers and
// FreeForms clears them; they are null before, after and in a program that creates its
// windows by hand.
extern TMainDlg* MainDlg;
extern TGameInfoDlg* GameInfoDlg;
extern TAboutBox* AboutBox;
extern TSystemInfoDlg* SystemInfoDlg;
extern TShipTypeInfoDlg* ShipTypeInfoDlg;
extern TShipGroupInfoDlg* ShipGroupInfoDlg;
extern TShipDesignDlg* ShipDesignDlg;
extern TEmpireInfoDlg* EmpireInfoDlg;
extern TGroupsInfoDlg* GroupsInfoDlg;
extern TFleetInfoDlg* FleetInfoDlg;

// A command reached for a window that does not exist (before CreateForms or after
// FreeForms); the error report shows it like any other error.
class MissingFormError : public std::runtime_error {
public:
    explicit MissingFormError(const char* name);
};

// The window a pointer holds; throws MissingFormError naming it when the pointer is null.
template <typename Form> Form& Existing(Form* form, const char* name)
{
    if (!form)
        throw MissingFormError(name);
    return *form;
}
