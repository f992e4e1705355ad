/*
 * Gives an otherwise empty dialog its object name, title and size of 435 by 300.
 */
#include "ShipGroupInfoDialog.h"

TShipGroupInfoDlg::TShipGroupInfoDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ShipGroupInfoDlg"));
    setWindowTitle(QStringLiteral("Ship Group Information"));
    resize(435, 300);
}
