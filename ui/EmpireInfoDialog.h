#pragma once

#include "FormDialog.h"

// Placeholder until the browse dialog lands.
class TEmpireInfoDlg : public TFormDlg {
    Q_OBJECT
public:
    explicit TEmpireInfoDlg(QWidget* parent = nullptr);
};

extern TEmpireInfoDlg* EmpireInfoDlg;
