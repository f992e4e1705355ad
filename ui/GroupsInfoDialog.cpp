/*
 * Gives an empty dialog its object name, caption and starting size.
 */
#include "GroupsInfoDialog.h"

TGroupsInfoDlg::TGroupsInfoDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("GroupsInfoDlg"));
    setWindowTitle(QStringLiteral("Groups Information"));
    resize(435, 300);
}
