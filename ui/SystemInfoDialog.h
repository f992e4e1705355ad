#pragma once

#include "FormDialog.h"

// Placeholder until the browse dialog lands.
class TSystemInfoDlg : public TFormDlg {
    Q_OBJECT
public:
    explicit TSystemInfoDlg(QWidget* parent = nullptr);
};

extern TSystemInfoDlg* SystemInfoDlg;
