/*
 * Checks a grid of texts whose row 0 can serve either as the fixed header or as an ordinary row.
 * Row numbers of the grid count that row, while its Qt model leaves it out when it is fixed, so
 * grid row 1 is then model row 0. The tests cover the rule that ties the row count to the fixed
 * row, the refused calls, the view's behaviour towards the user, and rows inserted as texts or
 * read on demand. Changes of the counts are written as short step strings, so that a data row can
 * give a whole sequence.
 */
#include "TextGrid.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

// Runs a few grid operations written as "R2 F1 R1": R sets the row count, F the fixed rows.
void Run(TextGrid& grid, const QString& steps)
{
    // Steps run from left to right and the order matters: F1 is refused on a new grid until R2 has
    // made a second row. The number may be negative, as in F-1. A step that does not start with R
    // counts as F, and an empty string does nothing.
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int value = step.mid(1).toInt();
        if (step.startsWith(QLatin1Char('R')))
            grid.SetRowCount(value);
        else
            grid.SetFixedRows(value);
    }
}

// The grid of the browse dialogs: three columns with header texts in row 0.
void WriteHeader(TextGrid& grid)
{
    // Column first, then row. Row 0 exists in every grid, so this works before or after the row is
    // fixed.
    grid.SetCells(0, 0, QStringLiteral("Name"));
    grid.SetCells(1, 0, QStringLiteral("Size"));
    grid.SetCells(2, 0, QStringLiteral("Owner"));
}

} // namespace

class TextGridTest : public QObject {
    Q_OBJECT
private slots:
    void countsFollowTheFixedRowRule_data();
    void countsFollowTheFixedRowRule();
    void refusedOperationsChangeNothing_data();
    void refusedOperationsChangeNothing();
    void theFixedRowIsTheHeaderAndOtherwiseAnOrdinaryRow();
    void rowZeroStaysAndDroppedRowsComeBackEmpty();
    void aReadOnlyGridOfFixedHeightRows();
    void rowsResizedByTheirLowerEdgeWithoutNumbers();
    void insertedRowsArriveAsOneChange();
    void rowsReadAsNeededKeepWhatIsWrittenOverThem();
};

void TextGridTest::countsFollowTheFixedRowRule_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("fixed");

    QTest::newRow("new grid") << "" << 1 << 0;
    QTest::newRow("header over a spare row") << "R2 F1" << 2 << 1;
    // With one row left, a fixed row would no longer be fewer than the rows, so lowering the count
    // gives it up and does not fail.
    QTest::newRow("row count 1 drops the fixed row") << "R2 F1 R1" << 1 << 0;
    QTest::newRow("growing keeps the fixed row") << "R2 F1 R6" << 6 << 1;
    QTest::newRow("shrinking above it keeps it") << "R6 F1 R2" << 2 << 1;
    // R1 leaves one row and none fixed, the second R2 F1 makes it two rows with one fixed, and R3
    // R2 keeps that. This is the sequence of a grid that is emptied and filled again.
    QTest::newRow("a run without match, then one with") << "R2 F1 R1 R2 F1 R3 R2" << 2 << 1;
    QTest::newRow("fixed row switched off") << "R3 F1 F0" << 3 << 0;
}

void TextGridTest::countsFollowTheFixedRowRule()
{
    QFETCH(QString, steps);
    QFETCH(int, rows);
    QFETCH(int, fixed);

    TextGrid grid(3);
    Run(grid, steps);
    QCOMPARE(grid.RowCount(), rows);
    QCOMPARE(grid.FixedRows(), fixed);
    // The model counts the ordinary rows: six rows with one fixed give five.
    QCOMPARE(grid.model()->rowCount(), rows - fixed);
    // The grid itself is never shown here, so isVisible would be false in any case; isVisibleTo
    // asks whether the header would appear along with the grid.
    QCOMPARE(grid.horizontalHeader()->isVisibleTo(&grid), fixed == 1);
}

void TextGridTest::refusedOperationsChangeNothing_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("message");

    // One message for both cases below: a new grid and a grid shrunk to one row each have one row,
    // and one fixed row is not fewer than that.
    const QString fewer = QStringLiteral("A grid's fixed rows must be fewer than its rows");
    QTest::newRow("fixed row on a one-row grid") << ""
                                                 << "F1" << fewer;
    QTest::newRow("fixed rows as many as rows") << "R2 F1 R1"
                                                << "F1" << fewer;
    // Two is fewer than three, so the rule above would allow it; the limit of one fixed row is a
    // separate check with its own message.
    QTest::newRow("two fixed rows") << "R3"
                                    << "F2"
                                    << "A grid shows at most one fixed row";
    QTest::newRow("negative fixed rows") << "R3"
                                         << "F-1"
                                         << "A grid shows at most one fixed row";
    QTest::newRow("no rows") << "R2 F1"
                             << "R0"
                             << "A grid needs at least one row";
    QTest::newRow("write below the last row") << "R2 F1"
                                              << "W0,2"
                                              << "Grid index out of range";
    // Three columns are numbered 0 to 2, so column 3 is the first one outside.
    QTest::newRow("write right of the last column") << "R2"
                                                    << "W3,1"
                                                    << "Grid index out of range";
    QTest::newRow("read below the last row") << "R2"
                                             << "C0,2"
                                             << "Grid index out of range";
    QTest::newRow("read a negative column") << "R2"
                                            << "C-1,0"
                                            << "Grid index out of range";
    // Rows inserted at 0 would push the header texts out of row 0.
    QTest::newRow("insert above the fixed row") << "R3 F1"
                                                << "I0"
                                                << "Grid index out of range";
    // The rows are 0 to 2, so 4 lies beyond even the place directly after the last row.
    QTest::newRow("insert below the row after the last") << "R3 F1"
                                                         << "I4"
                                                         << "Grid index out of range";
}

void TextGridTest::refusedOperationsChangeNothing()
{
    QFETCH(QString, setup);
    QFETCH(QString, operation);
    QFETCH(QString, message);

    TextGrid grid(3);
    Run(grid, setup);
    WriteHeader(grid);
    const int rows = grid.RowCount();
    const int fixed = grid.FixedRows();
    // For W0,2 this gives 0 and 2, and for I4 a single 4. For R and F steps it is not used, as Run
    // parses them itself.
    const QStringList cell = operation.mid(1).split(QLatin1Char(','));
    try {
        if (operation.startsWith(QLatin1Char('W')))
            grid.SetCells(cell[0].toInt(), cell[1].toInt(), QStringLiteral("x"));
        else if (operation.startsWith(QLatin1Char('C')))
            grid.Cells(cell[0].toInt(), cell[1].toInt());
        else if (operation.startsWith(QLatin1Char('I')))
            grid.InsertRows(cell[0].toInt(), {QStringList{QStringLiteral("x")}});
        else
            Run(grid, operation);
        // Reached when the operation was accepted. QFAIL records the failure and returns from the
        // test, so the checks below are skipped.
        QFAIL("no error");
    } catch (const GridError& error) {
        QCOMPARE(QString::fromLatin1(error.what()), message);
    }
    // A refused call must do its checks before it changes anything: the counts and the header text
    // are the same as before it.
    QCOMPARE(grid.RowCount(), rows);
    QCOMPARE(grid.FixedRows(), fixed);
    QCOMPARE(grid.Cells(2, 0), QStringLiteral("Owner"));
}

void TextGridTest::theFixedRowIsTheHeaderAndOtherwiseAnOrdinaryRow()
{
    TextGrid grid(3);
    WriteHeader(grid);
    Run(grid, "R3 F1");
    grid.SetCells(0, 1, QStringLiteral("Ixhome"));
    grid.SetCells(0, 2, QStringLiteral("Nimbus"));
    grid.show();
    // The window has to be on screen before the header's visibility and the mouse click below mean
    // anything.
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    // Fixed: row 0 is the header, out of reach of the selection.
    QAbstractItemModel* model = grid.model();
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Size"));
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Ixhome"));
    grid.selectAll();
    // Two ordinary rows of three cells each; the fixed row would have made it nine.
    QCOMPARE(grid.selectionModel()->selectedIndexes().size(), 6);
    for (const QModelIndex& index : grid.selectionModel()->selectedIndexes())
        QVERIFY(index.data().toString() != QLatin1String("Name"));
    QVERIFY(grid.horizontalHeader()->isVisible());
    // A clickable header would select a whole column when pressed.
    QVERIFY(!grid.horizontalHeader()->sectionsClickable());

    // Not fixed: the header texts are the first ordinary, selectable row.
    Run(grid, "R1");
    QVERIFY(!grid.horizontalHeader()->isVisible());
    QCOMPARE(model->rowCount(), 1);
    // Without a fixed row there is no header text; Qt's own default would be the column's number.
    QVERIFY(!model->headerData(0, Qt::Horizontal).isValid());
    QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("Owner"));
    QVERIFY(model->flags(model->index(0, 0)) & Qt::ItemIsSelectable);
    // A real click, to show that the former header cell can be selected by the user and not just
    // by its flags.
    QTest::mouseClick(
        grid.viewport(), Qt::LeftButton, {}, grid.visualRect(model->index(0, 1)).center());
    QCOMPARE(grid.selectionModel()->selectedIndexes(), QModelIndexList{model->index(0, 1)});

    // And back: the header again, with the same texts.
    Run(grid, "R2 F1");
    QVERIFY(grid.horizontalHeader()->isVisible());
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
}

void TextGridTest::rowZeroStaysAndDroppedRowsComeBackEmpty()
{
    TextGrid grid(3);
    WriteHeader(grid);
    Run(grid, "R3 F1");
    grid.SetCells(0, 1, QStringLiteral("Ixhome"));
    grid.SetCells(2, 2, QStringLiteral("Ixion"));
    // The row count goes down and up again. The rows that return are new ones: the texts in rows 1
    // and 2 are gone, while row 0 was never dropped.
    Run(grid, "R1 R3");
    QCOMPARE(grid.Cells(0, 0), QStringLiteral("Name"));
    QCOMPARE(grid.Cells(2, 0), QStringLiteral("Owner"));
    QCOMPARE(grid.Cells(0, 1), QString());
    QCOMPARE(grid.Cells(2, 2), QString());
}

void TextGridTest::aReadOnlyGridOfFixedHeightRows()
{
    TextGrid grid(3);
    WriteHeader(grid);
    Run(grid, "R3 F1");
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    // With row 0 fixed, this index is the cell at row 1 of the grid.
    const QModelIndex cell = grid.model()->index(0, 0);
    QVERIFY(!(grid.model()->flags(cell) & Qt::ItemIsEditable));
    QCOMPARE(grid.editTriggers(), QAbstractItemView::NoEditTriggers);
    // A double click is the usual way to open a cell editor, which would appear as a line edit
    // among the grid's children.
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(cell).center());
    QVERIFY(grid.findChildren<QLineEdit*>().isEmpty()); // no cell editor opened

    QVERIFY(!grid.verticalHeader()->isVisible()); // no row-number column
    QCOMPARE(grid.rowHeight(0), TextGrid::kRowHeight);
    QCOMPARE(grid.rowHeight(1), TextGrid::kRowHeight);
    QCOMPARE(grid.columnWidth(2), TextGrid::kColWidth);
    QCOMPARE(grid.selectionMode(), QAbstractItemView::ContiguousSelection);

    // A width the user gave a column outlives the fixed row's coming and going.
    QCOMPARE(grid.horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    // Set directly on the header, as a drag by the user would leave it.
    grid.horizontalHeader()->resizeSection(0, 100);
    // The header disappears at R1 and returns at F1. The column must keep its 100 pixels through
    // both changes, and the row added by R2 must get the standard height.
    Run(grid, "R1 R2 F1");
    QCOMPARE(grid.columnWidth(0), 100);
    QCOMPARE(grid.rowHeight(0), TextGrid::kRowHeight);
}

void TextGridTest::rowsResizedByTheirLowerEdgeWithoutNumbers()
{
    TextGrid grid(3);
    WriteHeader(grid);
    // Four rows with one fixed leave three in the view, numbered 0 to 2 in the checks below.
    Run(grid, "R4 F1");
    grid.SetRowsResizable(true);
    grid.resize(300, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    // A narrow row header without text: no row numbers.
    QHeaderView* rows = grid.verticalHeader();
    QVERIFY(rows->isVisible());
    QCOMPARE(rows->width(), TextGrid::kRowHandleWidth);
    // Qt would number the rows by default, so the model has to return nothing here for the handles
    // to stay blank.
    for (int row = 0; row < 3; ++row)
        QVERIFY(!grid.model()->headerData(row, Qt::Vertical, Qt::DisplayRole).isValid());

    // Dragged at its lower edge, the second row grows; the others keep their height.
    const int edge = rows->sectionViewportPosition(1) + rows->sectionSize(1) - 1;
    const QPoint from(rows->width() / 2, edge);
    QTest::mousePress(rows->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(rows->viewport(), from + QPoint(0, 10));
    QTest::mouseMove(rows->viewport(), from + QPoint(0, 20));
    QTest::mouseRelease(rows->viewport(), Qt::LeftButton, {}, from + QPoint(0, 20));
    // The pointer ended 20 pixels below the press, and the row grew by exactly that much.
    QCOMPARE(grid.rowHeight(1), TextGrid::kRowHeight + 20);
    QCOMPARE(grid.rowHeight(0), TextGrid::kRowHeight);
    QCOMPARE(grid.rowHeight(2), TextGrid::kRowHeight);

    // Back to the default: fixed rows, no row header.
    grid.SetRowsResizable(false);
    QVERIFY(!rows->isVisible());
    QCOMPARE(rows->sectionResizeMode(0), QHeaderView::Fixed);
}

void TextGridTest::insertedRowsArriveAsOneChange()
{
    TextGrid grid(3);
    WriteHeader(grid);
    Run(grid, "R3 F1");
    grid.SetCells(0, 1, QStringLiteral("first"));
    grid.SetCells(0, 2, QStringLiteral("last"));
    // Created after the setup, so that the rows added by Run are not counted.
    QSignalSpy inserted(grid.model(), &QAbstractItemModel::rowsInserted);
    // Row 2 holds the text last, so the new rows go in front of it and push it to row 4. The
    // second of them gives one text for three columns, which is allowed.
    grid.InsertRows(2, {{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b")}});
    // One signal for both rows, so a view updates once however many rows are inserted.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(grid.RowCount(), 5);
    QCOMPARE(grid.FixedRows(), 1);
    const QStringList names{grid.Cells(0, 1), grid.Cells(0, 2), grid.Cells(0, 3), grid.Cells(0, 4)};
    QCOMPARE(names,
        (QStringList{QStringLiteral("first"), QStringLiteral("a"), QStringLiteral("b"),
            QStringLiteral("last")}));
    QCOMPARE(grid.Cells(1, 2), QStringLiteral("1"));
    // A cell for which the inserted row gave no text is empty.
    QCOMPARE(grid.Cells(2, 3), QString());
    QCOMPARE(grid.Cells(0, 0), QStringLiteral("Name"));
}

namespace {

// Rows whose cells say where they are, counting each read.
class CountedRows : public GridRows {
public:
    // The row is counted from the start of the inserted block and not from the top of the grid, so
    // the text tells which source cell was asked for: row 499 and column 2 give 499.2.
    QString Cell(std::int32_t row, int col) const override
    {
        ++reads;
        return QStringLiteral("%1.%2").arg(row).arg(col);
    }

    // Mutable because Cell is const but has to count its calls.
    mutable int reads = 0;
};

} // namespace

void TextGridTest::rowsReadAsNeededKeepWhatIsWrittenOverThem()
{
    TextGrid grid(3);
    WriteHeader(grid);
    Run(grid, "R3 F1");
    grid.SetCells(0, 1, QStringLiteral("first"));
    auto rows = std::make_shared<CountedRows>();
    // Watches the rows without keeping them alive, to tell later when the grid has let them go.
    std::weak_ptr<CountedRows> held = rows;
    QSignalSpy inserted(grid.model(), &QAbstractItemModel::rowsInserted);
    // The block takes grid rows 2 to 1001, and the old row 2 moves to 1002, which makes 1003 rows
    // in all.
    grid.InsertRows(2, rows, 1000);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(grid.RowCount(), 1003);
    // Nothing is read until asked for (the offscreen view has not painted).
    const int readsBefore = rows->reads;
    // The block starts at grid row 2, so grid row 501 is its row 499. Reading one cell costs one
    // call and not a whole row.
    QCOMPARE(grid.Cells(2, 501), QStringLiteral("499.2"));
    QCOMPARE(rows->reads, readsBefore + 1);
    QCOMPARE(grid.model()->index(0, 0).data().toString(), QStringLiteral("first"));
    // Model row 1 is grid row 2, the first row of the block.
    QCOMPARE(grid.model()->index(1, 1).data().toString(), QStringLiteral("0.1"));

    // A cell written over keeps its text; the row's other cells keep theirs.
    grid.SetCells(1, 3, QStringLiteral("own"));
    QCOMPARE(grid.Cells(1, 3), QStringLiteral("own"));
    QCOMPARE(grid.Cells(0, 3), QStringLiteral("1.0"));
    QCOMPARE(grid.Cells(2, 3), QStringLiteral("1.2"));
    QCOMPARE(grid.Cells(0, 4), QStringLiteral("2.0"));

    // Rows kept by a smaller count keep reading; when none reads them, they are let go.
    rows.reset();
    // Rows 0 to 2 remain, and row 2 still reads row 0 of the block, so the source has to stay.
    grid.SetRowCount(3);
    QVERIFY(!held.expired());
    QCOMPARE(grid.Cells(0, 2), QStringLiteral("0.0"));
    // This drops the last row that reads the source, and the grid must release it at once.
    grid.SetRowCount(2);
    QVERIFY(held.expired());
    QCOMPARE(grid.Cells(0, 1), QStringLiteral("first"));
    // Row 0 is still fixed here, so inserting at it is refused for rows read on demand just as for
    // rows given as texts.
    QVERIFY_THROWS_EXCEPTION(GridError, grid.InsertRows(0, std::make_shared<CountedRows>(), 1));
}

QTEST_MAIN(TextGridTest)
#include "TextGridTest.moc"
