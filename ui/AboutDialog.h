#pragma once

#include <QDialog>

class QFrame;
class QImage;
class QLabel;
class QPushButton;
class QSize;

// The about box: the program's picture, name, version and date, and a few notes. Shown
// modally by Help > About; OKButton, the default button, closes it.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Date;
    QLabel* CreationNote;
    QLabel* Comments;
    QLabel* MoreComments;
    QPushButton* OKButton;

protected:
    // Centres the box on its screen.
    void showEvent(QShowEvent* event) override;
};

// The program's picture, drawn at the given size: a folded four-pointed star with a ringed
// planet in a night sky, as a 24-bit image. The about box and the program's icon use it.
QImage ProgramPicture(const QSize& size);
