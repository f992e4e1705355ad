// starfold-icon: writes the program's picture as a square PNG icon, for installation.
// Usage: starfold-icon FILE SIZE
#include "AboutDialog.h"

#include <QImage>
#include <QSize>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    const int size = argc == 3 ? std::atoi(argv[2]) : 0;
    if (size <= 0) {
        std::fputs("usage: starfold-icon FILE SIZE\n", stderr);
        return 2;
    }
    if (!ProgramPicture(QSize(size, size)).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "starfold-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
