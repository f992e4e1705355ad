/*
 * Paints the program's picture in code and builds the about box around it. ProgramPicture lays
 * down the sky, the nebula, the small stars, the folded star and the planet in that order, so that
 * later shapes cover earlier ones, and calls DrawStarPoint for the points of the star. The
 * TAboutBox constructor renders the picture once for its icon label, puts the texts in a raised
 * panel and fixes the window's size; showEvent then places the box on the screen.
 */
#include "AboutDialog.h"

#include "Controls.h"
#include "StarfoldVersion.h"

#include <QFrame>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace {

// One point of the star, from the centre out along `angle` (radians): two triangles, the
// one on the left of the ray lit, the other in shade, like a folded paper star.
void DrawStarPoint(QPainter& painter, QPointF centre, double angle, double length, double width)
{
    // The y axis points down, so an angle of -pi/2 is straight up: from the centre (46, 44), a
    // length of 36 puts the tip at (46, 8).
    const QPointF tip = centre + QPointF(std::cos(angle), std::sin(angle)) * length;
    // A quarter turn from the ray gives the direction across it. The two base corners lie `width`
    // to either side of the centre, so the point is twice `width` broad at its base.
    const double side = angle + std::numbers::pi / 2;
    const QPointF left = centre + QPointF(std::cos(side), std::sin(side)) * width;
    const QPointF right = centre - QPointF(std::cos(side), std::sin(side)) * width;
    painter.setBrush(QColor(0xff, 0xe8, 0xa0));
    // Both triangles share the edge from centre to tip, so the two colours meet along the ray.
    painter.drawPolygon(QPolygonF({centre, left, tip}));
    painter.setBrush(QColor(0xd9, 0x8e, 0x2b));
    painter.drawPolygon(QPolygonF({centre, tip, right}));
}

} // namespace

QImage ProgramPicture(const QSize& size)
{
    // A new QImage holds uninitialised pixels; the sky must cover the whole picture before
    // anything is blended over it.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The sky fills the whole picture; the drawing sits in a centred square of side 100.
    QRadialGradient sky(QPointF(size.width() * 0.4, size.height() * 0.35),
        std::max(size.width(), size.height()) * 0.9);
    sky.setColorAt(0, QColor(0x24, 0x35, 0x6b));
    sky.setColorAt(1, QColor(0x05, 0x08, 0x16));
    // Filled before the translate and scale below, because the gradient and the rectangle are both
    // in image pixels.
    painter.fillRect(image.rect(), sky);
    // The shorter side sets the scale. At 65 by 57 the side is 57, so the origin moves 4 pixels
    // right and none down, and one drawing unit becomes 0.57 pixels.
    const double side = std::min(size.width(), size.height());
    painter.translate((size.width() - side) / 2, (size.height() - side) / 2);
    painter.scale(side / 100, side / 100);
    painter.setPen(Qt::NoPen);

    // A faint nebula behind the star.
    QRadialGradient nebula(QPointF(30, 72), 34);
    // The alpha falls from 110 to 0 at radius 34, the radius of the ellipse as well, so the cloud
    // fades out without a visible edge.
    nebula.setColorAt(0, QColor(0x9b, 0x4d, 0xb0, 110));
    nebula.setColorAt(1, QColor(0x9b, 0x4d, 0xb0, 0));
    painter.setBrush(nebula);
    painter.drawEllipse(QPointF(30, 72), 34, 34);

    // Background stars.
    painter.setBrush(QColor(0xe6, 0xec, 0xff));
    // Each row is x, y and radius in units of the 100 by 100 square.
    constexpr double kStars[][3] = {{8, 10, 1.2}, {22, 6, 0.8}, {88, 9, 1.4}, {94, 30, 0.8},
        {12, 44, 0.9}, {6, 86, 1.3}, {40, 93, 0.8}, {70, 14, 0.7}, {60, 88, 1.0}, {92, 56, 1.0}};
    for (const auto& star : kStars)
        painter.drawEllipse(QPointF(star[0], star[1]), star[2], star[2]);

    // The folded star: four long points and four short ones between them.
    const QPointF centre(46, 44);
    for (int i = 0; i < 4; ++i) {
        // Starts straight up and takes quarter turns: up, right, down, left.
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 2;
        // The short point sits 45 degrees further on and is drawn first, so the long point of the
        // same step lies over its base.
        DrawStarPoint(painter, centre, angle + std::numbers::pi / 4, 17, 4.5);
        DrawStarPoint(painter, centre, angle, 36, 8);
    }

    // A ringed planet at the lower right; the ring's upper half passes behind it.
    const QPointF planet(80, 78);
    // Centred on the origin, which the translate below moves to the planet's centre; the rotation
    // then tilts the ring about that centre.
    const QRectF ring(-18, -5, 36, 10);
    const QPen ringPen(QColor(0xd8, 0xc8, 0x9a), 2.2);
    painter.save();
    painter.translate(planet);
    painter.rotate(-20);
    painter.setPen(ringPen);
    // Arc angles are sixteenths of a degree, counter-clockwise from three o'clock, so this is the
    // upper half. The globe, painted next, hides its middle: the ring reaches 18 units out, the
    // globe only 11.
    painter.drawArc(ring, 0, 180 * 16);
    QRadialGradient globe(QPointF(-4, -4), 14);
    globe.setColorAt(0, QColor(0x7f, 0xd4, 0xc8));
    globe.setColorAt(1, QColor(0x1f, 0x5f, 0x7a));
    // Without this the ring's pen would also outline the globe.
    painter.setPen(Qt::NoPen);
    painter.setBrush(globe);
    painter.drawEllipse(QPointF(0, 0), 11, 11);
    painter.setPen(ringPen);
    // The lower half, from 180 degrees on, comes after the globe and so passes in front of it.
    painter.drawArc(ring, 180 * 16, 180 * 16);
    painter.restore();
    painter.end();
    // Dropping the alpha channel loses nothing, since the opaque sky lies under every pixel.
    return image.convertToFormat(QImage::Format_RGB888);
}

// CustomizeWindowHint turns off the default window decorations, so the title and the close button
// have to be asked for by name. The widgets belong to their Qt parents and are not deleted by
// hand.
TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setLineWidth(2);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setFixedSize(65, 57);
    ProgramIcon->setScaledContents(true);
    // Drawn at the label's own size, so scaling the contents does not blur it.
    ProgramIcon->setPixmap(QPixmap::fromImage(ProgramPicture(QSize(65, 57))));

    ProductName = NewLabel(QStringLiteral("ProductName"), QStringLiteral("Starfold"), Panel1);
    QFont nameFont(QStringLiteral("Times New Roman"));
    // Lets Qt choose another serif font where Times New Roman is not installed.
    nameFont.setStyleHint(QFont::Serif);
    nameFont.setPixelSize(35);
    ProductName->setFont(nameFont);
    Version
        = NewLabel(QStringLiteral("Version"), QStringLiteral("Version " STARFOLD_VERSION), Panel1);
    Date = NewLabel(QStringLiteral("Date"), QStringLiteral("January 26, 1998"), Panel1);
    CreationNote = NewLabel(QStringLiteral("CreationNote"),
        QStringLiteral("Made for the players of Blind Nebrix."), Panel1);
    Comments = NewLabel(QStringLiteral("Comments"),
        QStringLiteral("Starfold is written for the turn reports of version 3.07 of the "
                       "Blind Nebrix turn processor. Reports of other versions may work, "
                       "but they are not supported."),
        Panel1);
    Comments->setWordWrap(true);
    MoreComments = NewLabel(QStringLiteral("MoreComments"),
        QStringLiteral("Please send ideas, comments and error reports to starfold@example.org"),
        Panel1);
    // One line; what does not fit the panel is cut off.
    MoreComments->setMinimumWidth(1);

    // The picture spans rows 1 and 2 in column 0, beside the name and the version. Empty row 5
    // takes the spare height and keeps the last line at the bottom; column 1 takes the spare
    // width.
    auto* panel = new QGridLayout(Panel1);
    panel->addWidget(Date, 0, 1, 1, 2, Qt::AlignRight);
    panel->addWidget(ProgramIcon, 1, 0, 2, 1, Qt::AlignTop);
    panel->addWidget(ProductName, 1, 1, 1, 2);
    panel->addWidget(Version, 2, 2, Qt::AlignRight);
    panel->addWidget(CreationNote, 3, 0, 1, 3);
    panel->addWidget(Comments, 4, 0, 1, 3);
    panel->setRowStretch(5, 1);
    panel->addWidget(MoreComments, 6, 0, 1, 3);
    panel->setColumnStretch(1, 1);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* box = new QVBoxLayout(this);
    box->addWidget(Panel1, 1);
    box->addWidget(OKButton, 0, Qt::AlignHCenter);

    setFixedSize(298, 270);
}

void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Subtracting the middle of the box from the middle of the usable screen area gives the top
    // left corner to move to; for 298 by 270 that middle is (148, 134).
    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - rect().center());
}
