/*
 * Tests the drawing of the group study page and of its pair grid pages on a RecordingDevice, which
 * records each text, rectangle and polygon call with its points and colour in place of painting.
 * With UnitsChoice(L = 20, cw = 8), a line is L high and a character cw wide, so every expected
 * position is a plain sum: lines at n·L, the page from 96 to 848, labels at 104. DrawGroupePage
 * lays out the members, the ranked pairs and the comment; GroupePageReading gives the same page as
 * texts, columns and rows; GroupeGridPageCount and DrawGroupeGridPage split the grid of pairs over
 * pages by blocks of rows and columns. The tests check the positions, the cut of long names, the
 * count of pairs left out and that each page stays inside kGroupPageLines.
 */
#include "charts/groupe_page.h"
#include "charts/page_frame.h"
#include "common/french_locale.h"
#include "recorder.h"
#include "studies/groupe_doc.h"

#include <QTest>
#include <algorithm>

using Call = RecordingDevice::Call;

namespace {

// Line height of the recording device; y positions below are multiples of it.
constexpr int L = 20;
// Width of one character; text widths and column offsets below are multiples of it.
constexpr int cw = 8;

// Names M1, M2… with dates spread by year, month and day; the day stays at most 28 so every date
// exists. Since 60 is a multiple of 12 and 420 of 28, members i and i + 60 get the same date, so a
// group of 100 has forty pairs of twins.
QList<PersonRecord> Members(int count)
{
    QList<PersonRecord> persons;
    for (int i = 0; i < count; ++i)
        persons.append({QStringLiteral("M%1").arg(i + 1),
                        COleDateTime(1940 + i % 60, 1 + i % 12, 1 + (i * 7) % 28)});
    return persons;
}

// The largest y among the first points of all text calls, 0 when nothing was drawn, used to check
// that the page ends above kGroupPageLines · L.
int LowestText(const RecordingDevice &dc)
{
    int lowest = 0;
    for (const Call &call : dc.callsOf(Call::Text))
        lowest = std::max(lowest, call.points.first().y());
    return lowest;
}

} // namespace

// The group page on a recorder with cw = 8 and L = 20: left 96, right 848, labels at 104.
class GroupePageTest : public QObject
{
    Q_OBJECT

private:
    NamesList m_names;

private Q_SLOTS:
    void smallGroup()
    {
        CGroupeDoc doc(m_names);
        doc.SetMembers({{QStringLiteral("Claire"), COleDateTime(1970, 3, 15)},
                        {QString(), COleDateTime(1970, 3, 16)},
                        {QStringLiteral("Paul"), COleDateTime(1982, 11, 2)}});
        // A comment with a CR LF is drawn as two lines, "un" and "deux".
        doc.comment = QStringLiteral("un\r\ndeux");
        RecordingDevice dc(UnitsChoice(L, cw));
        const QSize extent = DrawGroupePage(dc, doc, 17);

        const QString title = QStringLiteral("Ondaris v3 - Biorythme : Affinités d'un groupe");
        QCOMPARE(TextAt(dc, title), QPoint((96 + 848 - cw * int(title.size())) / 2, 3 * L));
        QCOMPARE(TextAt(dc, QStringLiteral("Membres et meilleurs partenaires :")),
                 QPoint(104, 5 * L));
        QCOMPARE(TextAt(dc, QStringLiteral("Meilleur partenaire")), QPoint(96 + 413, 6 * L));
        // Member lines start at 136, four characters right of the labels' 104, one line each from
        // 7 L.
        QCOMPARE(TextAt(dc, QStringLiteral("Claire (Dimanche 15/03/1970)")), QPoint(136, 7 * L));
        // A member with an empty name is drawn as "Anonyme".
        QCOMPARE(TextAt(dc, QStringLiteral("Anonyme (Lundi 16/03/1970)")), QPoint(136, 8 * L));
        // A day apart, Claire and the anonymous member are each other's best partners.
        QCOMPARE(doc.BestPartner(0), 1);
        // Each member's best partner is written by number and name on the member's own line, in
        // the column at 96 + 413.
        QCOMPARE(TextAt(dc, QStringLiteral("2. Anonyme")), QPoint(96 + 413, 7 * L));
        QCOMPARE(TextAt(dc, QStringLiteral("1. Claire")), QPoint(96 + 413, 8 * L));

        QCOMPARE(TextAt(dc, QStringLiteral("Paires par affinité :")), QPoint(104, 11 * L));
        // The first score column starts at 96 + 47 cw = 472.
        QCOMPARE(TextAt(dc, QStringLiteral("Intellectuel")), QPoint(96 + 47 * cw, 12 * L));
        // The best pair first, its average in the average's colour.
        const Call *best = dc.findText(QStringLiteral("Claire – Anonyme"));
        QVERIFY(best);
        // Pair names start at 152, six characters right of the labels.
        QCOMPARE(best->points.first(), QPoint(152, 13 * L));
        const Call *average = dc.findText(doc.Pair(0, 1).scores.textAverage + QStringLiteral("%"));
        QVERIFY(average);
        QCOMPARE(average->textColor, kAverageColor);
        // With three members all three pairs fit, so no line counts the pairs left out.
        QVERIFY(!dc.texts().join(u'|').contains(QStringLiteral("autres paires")));
        // Three pairs from 13 L, then the comment below an empty line.
        QCOMPARE(TextAt(dc, QStringLiteral("Commentaires :")), QPoint(104, 17 * L));
        QCOMPARE(TextAt(dc, QStringLiteral("deux")).y(), 19 * L);
        // The returned extent reaches 21 L, two lines below the last comment line at 19 L.
        QCOMPARE(extent.height(), 21 * L);
        // The device's text colour is back to black after the average was drawn in its own colour.
        QCOMPARE(dc.state().textColor, kBlack);
    }

    // The count of other pairs is all n(n − 1) / 2 pairs less those drawn: 435 − 37 = 398 for 30
    // members and 4950 − 18 = 4932 for 100.
    void pairsAsManyAsThePageHolds_data()
    {
        QTest::addColumn<int>("members");
        QTest::addColumn<QString>("others");
        // 30 members: two columns of 15; rows of pairs from 25 L, 37 of them, then the count.
        QTest::newRow("30 members") << 30 << QStringLiteral("et 398 autres paires");
        // 100: three columns of 34; the pairs from 44 L, 18 of them.
        QTest::newRow("100 members") << 100 << QStringLiteral("et 4932 autres paires");
    }

    void pairsAsManyAsThePageHolds()
    {
        QFETCH(int, members);
        QFETCH(QString, others);
        CGroupeDoc doc(m_names);
        doc.SetMembers(Members(members));
        RecordingDevice dc(UnitsChoice(L, cw));
        DrawGroupePage(dc, doc, 17);
        // On failure, prints every drawn text that contains "autres" to show which count was drawn
        // instead.
        QVERIFY2(dc.findText(others), qPrintable(dc.texts().filter(u"autres").join(u'|')));
        QVERIFY(LowestText(dc) < kGroupPageLines * L);
        // The member count itself is expected among the texts of a large group's page.
        QVERIFY(dc.findText(QString::number(members)));
        // With this many members the page shows the "Avec" heading and not "Meilleur partenaire".
        QVERIFY(!dc.findText(QStringLiteral("Meilleur partenaire")));
        QVERIFY(dc.findText(QStringLiteral("Avec")));
    }

    void longNamesAreCutToTheirColumn()
    {
        CGroupeDoc doc(m_names);
        // Sixty characters are far wider than the pair's column, so the name must be cut.
        const QString longName = QString(60, u'x');
        doc.SetMembers(
            {{longName, COleDateTime(1970, 3, 15)}, {longName, COleDateTime(1971, 3, 15)}});
        RecordingDevice dc(UnitsChoice(L, cw));
        DrawGroupePage(dc, doc, 17);
        const QList<Call> texts = dc.callsOf(Call::Text);
        const Call *pair = nullptr;
        for (const Call &call : texts) {
            // With two member lines the pairs table starts one line higher than in smallGroup, so
            // the only pair is at 12 L rather than 13 L.
            if (call.points.first() == QPoint(152, 12 * L))
                pair = &call;
        }
        QVERIFY(pair);
        QVERIFY(pair->text.endsWith(QStringLiteral("…")));
        // The pair's column ends one cw before the first score.
        QVERIFY(int(pair->text.size()) * cw <= 96 + 47 * cw - 152 - cw);
    }

    void reading()
    {
        CGroupeDoc doc(m_names);
        doc.SetMembers(Members(4));
        const PageReading page = GroupePageReading(doc);
        QCOMPARE(page.textsBefore.first(),
                 QStringLiteral("Ondaris v3 - Biorythme : Affinités d'un groupe"));
        // The title and one more text, then one text per member: 2 + 4.
        QCOMPARE(page.textsBefore.size(), 2 + 4);
        QCOMPARE(page.tableName, QStringLiteral("Paires par affinité"));
        QCOMPARE(page.columns,
                 (QStringList{QStringLiteral("Rang"), QStringLiteral("Paire"),
                              QStringLiteral("Intellectuel"), QStringLiteral("Sentimental"),
                              QStringLiteral("Physique"), QStringLiteral("Moyenne")}));
        // Four members make 4 · 3 / 2 = 6 pairs, one row each.
        QCOMPARE(page.rows.size(), 6);
        // ranking.front() is the index in doc.pairs of the best pair, expected as the first row.
        const GroupPair &first = doc.pairs[size_t(doc.ranking.front())];
        QCOMPARE(page.rows.first().at(1), MemberName(doc, first.person1) + QStringLiteral(" – ") +
                                              MemberName(doc, first.person2));
        QCOMPARE(page.rows.first().at(5), first.scores.textAverage + QStringLiteral("%"));
        QCOMPARE(page.textsAfter, (QStringList{QStringLiteral("Commentaires :"), kGroupComment}));
    }

    // The grid on paper: names from the labels' column, cells of 4 cw from 34 cw, a row a line
    // from the 8th; each cell holds the chosen cycle's score of its pair, centred.
    void gridOnPaper()
    {
        CGroupeDoc doc(m_names);
        doc.SetMembers({{QStringLiteral("Claire"), COleDateTime(1970, 3, 15)},
                        {QStringLiteral("Paul"), COleDateTime(1982, 11, 2)},
                        {QStringLiteral("Zoé"), COleDateTime(1990, 5, 6)}});
        RecordingDevice dc(UnitsChoice(L, cw));
        // The fourth argument picks the cycle (0 here, intellectual in the heading; 3 gives the
        // average below) and the fifth the page.
        DrawGroupeGridPage(dc, doc, 17, 0, 0);
        QCOMPARE(TextAt(dc, QStringLiteral("Grille des paires, intellectuel :")),
                 QPoint(104, 5 * L));
        QCOMPARE(TextAt(dc, QStringLiteral("2")), QPoint(272 + 32 + 12, 7 * L));
        QCOMPARE(TextAt(dc, QStringLiteral("3. Zoé")), QPoint(104, 10 * L));
        const QString score = doc.Pair(0, 1).scores.textIntellectual;
        const QPoint cell(272 + 32 + (32 - cw * int(score.size())) / 2, 8 * L + 1);
        const QList<Call> texts = dc.callsOf(Call::Text);
        QVERIFY(std::any_of(texts.begin(), texts.end(), [&](const Call &call) {
            return call.text == score && call.points.first() == cell;
        }));
        // Nine cells, the diagonal's empty.
        QCOMPARE(dc.callsOf(Call::Rectangle).size(), 9);
    }

    // 18 columns and 57 rows fit on one grid page. 19 members need two column blocks; 57 need four
    // (1–18 … 55–57); 100 need two row blocks times six column blocks, 12 pages, the last with
    // rows 58–100 and columns 91–100. A grid on one page has no range in its heading.
    void gridPages_data()
    {
        QTest::addColumn<int>("members");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("heading"); // of the last page
        QTest::newRow("2") << 2 << 1 << QStringLiteral("Grille des paires, moyenne :");
        QTest::newRow("18 columns on a page")
            << 18 << 1 << QStringLiteral("Grille des paires, moyenne :");
        QTest::newRow("19") << 19 << 2
                            << QStringLiteral("Grille des paires, moyenne : lignes 1 à 19, "
                                              "colonnes 19 à 19");
        QTest::newRow("57 rows on a page")
            << 57 << 4
            << QStringLiteral("Grille des paires, moyenne : lignes 1 à 57, colonnes 55 "
                              "à 57");
        QTest::newRow("100") << 100 << 12
                             << QStringLiteral("Grille des paires, moyenne : lignes 58 à 100, "
                                               "colonnes 91 à 100");
    }
    void gridPages()
    {
        QFETCH(int, members);
        QFETCH(int, pages);
        QFETCH(QString, heading);
        CGroupeDoc doc(m_names);
        doc.SetMembers(Members(members));
        QCOMPARE(GroupeGridPageCount(doc), pages);
        RecordingDevice dc(UnitsChoice(L, cw));
        // Cycle 3 is the average; the last page is drawn to check its heading.
        const QSize extent = DrawGroupeGridPage(dc, doc, 17, 3, pages - 1);
        QCOMPARE(TextAt(dc, heading), QPoint(104, 5 * L));
        // Within the page's lines.
        QVERIFY(extent.height() <= (kGroupPageLines + 1) * L);
    }
};

QTEST_MAIN_FRENCH(GroupePageTest)
#include "groupe_page_test.moc"
