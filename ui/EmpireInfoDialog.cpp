#include "EmpireInfoDialog.h"

TEmpireInfoDlg* EmpireInfoDlg = nullptr;

TEmpireInfoDlg::TEmpireInfoDlg(QWidget* parent)
    : TFormDlg(parent)
{
    setObjectName(QStringLiteral("EmpireInfoDlg"));
    setWindowTitle(QStringLiteral("Empire Information"));
}
