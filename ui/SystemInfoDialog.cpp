#include "SystemInfoDialog.h"

TSystemInfoDlg* SystemInfoDlg = nullptr;

TSystemInfoDlg::TSystemInfoDlg(QWidget* parent)
    : TFormDlg(parent)
{
    setObjectName(QStringLiteral("SystemInfoDlg"));
    setWindowTitle(QStringLiteral("System Information"));
}
