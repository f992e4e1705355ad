#include "ShipTypeInfoDialog.h"

TShipTypeInfoDlg* ShipTypeInfoDlg = nullptr;

TShipTypeInfoDlg::TShipTypeInfoDlg(QWidget* parent)
    : TFormDlg(parent)
{
    setObjectName(QStringLiteral("ShipTypeInfoDlg"));
    setWindowTitle(QStringLiteral("Ship Type Information"));
}
