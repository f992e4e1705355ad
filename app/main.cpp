// The viewer: creates the application and its windows, shows the main window and runs the
// message loop until the main window closes. Reads no command line, environment or settings.
#include "Forms.h"
#include "MainDialog.h"
#include "StartUp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The application object is given the program's name alone, so that no argument acts,
    // Qt's own options (-style, -qwindowgeometry, ...) included.
    static char fallbackName[] = "starfold";
    char* arguments[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    int count = 1;
    QApplication application(count, arguments);
    InitializeApplication();
    CreateForms();
    MainDlg->show();
    const int result = QApplication::exec();
    FreeForms();
    return result;
}
