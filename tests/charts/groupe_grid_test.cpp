/*
 * Tests the grid widget that shows one cell for each ordered pair of a group's members, holding
 * that pair's score for a chosen cycle. Each test fills a CGroupeDoc with the four members of
 * Members(), gives it to a GroupeGrid, and reads the grid's QTableView through its model, its
 * keyboard and mouse, or the accessibility layer. The expected texts come from doc.Pair(row,
 * column).scores, so the grid is checked against the document's own scores rather than against
 * numbers worked out here. The pairChosen signal carries member indices, which the tests check
 * also after the rows are sorted.
 */
#include "charts/groupe_grid.h"
#include "studies/groupe_doc.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {

// Four members: 0 and 1 a day apart, 2 and 3 twins (every score 100).
QList<PersonRecord> Members()
{
    // Chloé and Denis share a birth date, which is what gives their pair 100 in every cycle below;
    // Anne and Bruno differ by one day.
    return {{QStringLiteral("Anne"), COleDateTime(1970, 3, 15)},
            {QStringLiteral("Bruno"), COleDateTime(1970, 3, 16)},
            {QStringLiteral("Chloé"), COleDateTime(1990, 8, 1)},
            {QStringLiteral("Denis"), COleDateTime(1990, 8, 1)}};
}

// Reads the display text at a model row and column, so after a sort row 0 is whatever row the
// model now puts first, not member 0.
QString Cell(const QTableView &table, int row, int column)
{
    return table.model()->index(row, column).data().toString();
}

} // namespace

class GroupeGridTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cellsAreThePairsScores_data();
    void cellsAreThePairsScores();
    void sortsRowsByAColumn();
    void keyboardAndClickChooseAPair();
    void readAsATable();
    void followsTheMembers();

private:
    NamesList m_names;
};

// The cycle goes through the data as an int and is used as an index into the array of score texts,
// so this holds only while Intellectual, Sentimental, Physical and Average are 0 to 3 in that
// order.
void GroupeGridTest::cellsAreThePairsScores_data()
{
    QTest::addColumn<int>("cycle");
    QTest::newRow("Intellectuel") << int(GroupeGrid::Intellectual);
    QTest::newRow("Sentimental") << int(GroupeGrid::Sentimental);
    QTest::newRow("Physique") << int(GroupeGrid::Physical);
    QTest::newRow("Moyenne") << int(GroupeGrid::Average);
}

void GroupeGridTest::cellsAreThePairsScores()
{
    QFETCH(int, cycle);
    CGroupeDoc doc(m_names);
    doc.SetMembers(Members());
    GroupeGrid grid(doc);
    grid.ShowCycle(GroupeGrid::Cycle(cycle));
    const QTableView &table = *grid.Table();
    QCOMPARE(table.model()->rowCount(), 4);
    QCOMPARE(table.model()->columnCount(), 4);
    // Pointers to members of AffinityScores, one per cycle, in the same order as the data rows, so
    // texts[cycle] picks the text the grid should show.
    const QString AffinityScores::*texts[] = {
        &AffinityScores::textIntellectual, &AffinityScores::textSentimental,
        &AffinityScores::textPhysical, &AffinityScores::textAverage};
    for (int row = 0; row < 4; ++row) {
        // A member has no pair with itself, so every diagonal cell is empty.
        QCOMPARE(Cell(table, row, row), QString());
        for (int column = 0; column < 4; ++column) {
            if (row != column)
                QCOMPARE(Cell(table, row, column), doc.Pair(row, column).scores.*texts[cycle]);
        }
    }
    // A darker shade for a higher score: the twins' 100 against a pair a day apart.
    const QColor twins = table.model()->index(2, 3).data(Qt::BackgroundRole).value<QColor>();
    const QColor apart = table.model()->index(0, 2).data(Qt::BackgroundRole).value<QColor>();
    // A lower lightness is a darker shade, and the twins' 100 is expected to be the highest score
    // in the grid.
    QVERIFY(twins.lightness() < apart.lightness());
}

void GroupeGridTest::sortsRowsByAColumn()
{
    CGroupeDoc doc(m_names);
    doc.SetMembers(Members());
    GroupeGrid grid(doc);
    QTableView &table = *grid.Table();
    // Column 4 (Denis), highest first: Chloé (his twin) first, Denis himself last.
    table.horizontalHeader()->setSortIndicator(3, Qt::DescendingOrder);
    // The vertical header keeps each member's number after the sort: Chloé, member 2, is labelled
    // "3." although she is now in row 0.
    QCOMPARE(table.model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("3. Chloé"));
    QCOMPARE(Cell(table, 0, 3), QStringLiteral("100"));
    // Denis's own cell in his column is the empty diagonal one, which sorts below every score in
    // descending order.
    QCOMPARE(table.model()->headerData(3, Qt::Vertical).toString(), QStringLiteral("4. Denis"));
}

void GroupeGridTest::keyboardAndClickChooseAPair()
{
    CGroupeDoc doc(m_names);
    doc.SetMembers(Members());
    GroupeGrid grid(doc);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QTableView &table = *grid.Table();
    QSignalSpy chosen(&grid, &GroupeGrid::pairChosen);
    table.setFocus();
    // From (0, 0), Right moves to column 1 and two Downs reach row 2, so Return chooses the pair
    // of member 2 and member 1.
    table.setCurrentIndex(table.model()->index(0, 0));
    QTest::keyClick(&table, Qt::Key_Right);
    QTest::keyClick(&table, Qt::Key_Down);
    QTest::keyClick(&table, Qt::Key_Down);
    QCOMPARE(table.currentIndex().row(), 2);
    QCOMPARE(table.currentIndex().column(), 1);
    QTest::keyClick(&table, Qt::Key_Return);
    QCOMPARE(chosen.size(), 1);
    // The signal's arguments are the row member then the column member.
    QCOMPARE(chosen.at(0), (QVariantList{2, 1}));
    // The diagonal is nobody's pair.
    table.setCurrentIndex(table.model()->index(1, 1));
    QTest::keyClick(&table, Qt::Key_Enter);
    // Enter on the diagonal cell emits nothing, so the count stays at 1.
    QCOMPARE(chosen.size(), 1);
    const QRect cell = table.visualRect(table.model()->index(0, 3));
    // A click on a cell chooses its pair too: row 0 and column 3 give Anne and Denis.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(chosen.size(), 2);
    QCOMPARE(chosen.at(1), (QVariantList{0, 3}));
    // Sorted by Denis's column, highest first, the top row is Chloé's: her pair is opened.
    table.horizontalHeader()->setSortIndicator(3, Qt::DescendingOrder);
    // After sorting, visual row 0 is Chloé's, so a click on its column 1 must give member indices
    // 2 and 1, not the sorted row number 0.
    const QRect sorted = table.visualRect(table.model()->index(0, 1));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, sorted.center());
    QCOMPARE(chosen.size(), 3);
    QCOMPARE(chosen.at(2), (QVariantList{2, 1}));
}

void GroupeGridTest::readAsATable()
{
    CGroupeDoc doc(m_names);
    doc.SetMembers(Members());
    GroupeGrid grid(doc);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // Looks up the accessible interface Qt gives the table view, which must report the table role
    // and the name set on it.
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid.Table());
    QVERIFY(table);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Grille des affinités"));
    QAccessibleTableInterface *cells = table->tableInterface();
    QVERIFY(cells);
    QCOMPARE(cells->rowCount(), 4);
    QCOMPARE(cells->columnCount(), 4);
    // Row 2 and column 3 are Chloé and Denis, the twins, so every score read out is 100.
    QAccessibleInterface *cell = cells->cellAt(2, 3);
    QVERIFY(cell);
    // A cell says whose pair it is, and all four scores.
    QCOMPARE(cell->text(QAccessible::Name),
             QStringLiteral("Chloé et Denis : Intellectuel 100 %, Sentimental 100 %, Physique 100 "
                            "%, Moyenne 100 %"));
}

void GroupeGridTest::followsTheMembers()
{
    CGroupeDoc doc(m_names);
    doc.SetMembers(Members());
    GroupeGrid grid(doc);
    // The document drops to its first two members; grid.Refresh() is called before the model is
    // expected to show two rows and the single pair's average.
    doc.SetMembers(Members().mid(0, 2));
    grid.Refresh();
    QCOMPARE(grid.Table()->model()->rowCount(), 2);
    QCOMPARE(Cell(*grid.Table(), 0, 1), doc.Pair(0, 1).scores.textAverage);
}

QTEST_MAIN(GroupeGridTest)
#include "groupe_grid_test.moc"
