// The viewer: creates the application and its windows, shows the main window and runs the
// message loop until the main window closes. Reads no command line, environment or settings.
#include "Forms.h"
#include "MainDialog.h"
#include "StartUp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    InitializeApplication();
    CreateForms();
    MainDlg->show();
    const int result = QApplication::exec();
    FreeForms();
    return result;
}
