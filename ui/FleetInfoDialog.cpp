/*
 * Names, titles and sizes a plain QDialog, which Escape closes, unlike a TFormDlg.
 */
#include "FleetInfoDialog.h"

TFleetInfoDlg::TFleetInfoDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FleetInfoDlg"));
    setWindowTitle(QStringLiteral("Fleet Information"));
    resize(435, 300);
}
