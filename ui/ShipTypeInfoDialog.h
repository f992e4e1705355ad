#pragma once

#include "FormDialog.h"

// Placeholder until the browse dialog lands.
class TShipTypeInfoDlg : public TFormDlg {
    Q_OBJECT
public:
    explicit TShipTypeInfoDlg(QWidget* parent = nullptr);
};

extern TShipTypeInfoDlg* ShipTypeInfoDlg;
