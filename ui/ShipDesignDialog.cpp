/*
 * Gives an otherwise empty dialog its object name, title and starting size.
 */
#include "ShipDesignDialog.h"

TShipDesignDlg::TShipDesignDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ShipDesignDlg"));
    setWindowTitle(QStringLiteral("Ship Design"));
    resize(435, 300);
}
