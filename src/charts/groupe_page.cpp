/*
 * Draws the group page and the printed pages of the pair grid on a DrawDevice, and builds the
 * screen-reader version of the group page. DrawGroupePage stacks its parts top to bottom: title,
 * members with their best partners, ranked pairs cut to the room left above the comment, then the
 * comment block, each part starting from the y the previous one returns. ScoreColumns binds each
 * cycle's title and colour to the AffinityScores text and number, so the pair table, the reading
 * and the grid choose a cycle by index. The drawing entry points save the device state first and
 * restore it before returning.
 */
#include "charts/groupe_page.h"

#include "charts/comment_block.h"
#include "studies/groupe_doc.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const QString kTitleWords = QStringLiteral(" - Biorythme : Affinités d'un groupe");
const QString kEllipsis = QStringLiteral("…");

struct ScoreColumn
{
    QString title;
    QColor color;
    // Pointers to members: text is the score as written in a cell or column, score is the number
    // that PairShade and the white-text threshold use.
    const QString AffinityScores::*text;
    double AffinityScores::*score;
};

const std::array<ScoreColumn, 4> &ScoreColumns()
{
    // Built once, on first use; the order is the cycle index 0 to 3 that DrawGroupeGridPage
    // receives, the same order as GroupeGrid::Cycle.
    static const std::array<ScoreColumn, 4> columns{{
        {QStringLiteral("Intellectuel"), kIntellectualColor, &AffinityScores::textIntellectual,
         &AffinityScores::intellectual},
        {QStringLiteral("Sentimental"), kSentimentalColor, &AffinityScores::textSentimental,
         &AffinityScores::sentimental},
        {QStringLiteral("Physique"), kPhysicalColor, &AffinityScores::textPhysical,
         &AffinityScores::physical},
        {QStringLiteral("Moyenne"), kAverageColor, &AffinityScores::textAverage,
         &AffinityScores::average},
    }};
    return columns;
}

// The text cut, with an ellipsis, to fit the width in the selected font.
QString Fitted(const DrawDevice &dc, const QString &text, int width)
{
    if (dc.TextWidth(text) <= width)
        return text;
    // Binary search for the longest prefix that still fits with the ellipsis added; a length of 0
    // is taken as fitting, so at worst the ellipsis alone is returned.
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        // Rounding up makes middle always above low, so each pass shrinks the range. For 10
        // characters fitting up to 6: low 0, high 10; 5 fits, low 5; 8 fails, high 7; 6 fits, low
        // 6; 7 fails, high 6; result left(6) plus the ellipsis.
        const qsizetype middle = (low + high + 1) / 2;
        if (dc.TextWidth(text.left(middle) + kEllipsis) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    return text.left(low) + kEllipsis;
}

QString PairText(const CGroupeDoc &doc, const GroupPair &pair)
{
    return MemberName(doc, pair.person1) + QStringLiteral(" – ") + MemberName(doc, pair.person2);
}

QString MemberText(const CGroupeDoc &doc, int member)
{
    const GroupMember &m = doc.members.at(member);
    return PersonText(m.name, m.birthWeekday, m.birthText);
}

QString BestScoreText(const CGroupeDoc &doc, int member)
{
    // bestPartnerPairs maps a member to the index of its best pair, and that pair's average text
    // is shown with a percent sign.
    return doc.pairs[size_t(doc.bestPartnerPairs[size_t(member)])].scores.textAverage + u'%';
}

// The columns of the members: how many side by side, and what their rows say.
struct MemberLayout
{
    int blocks = 1;
    QStringList titles;
};

MemberLayout MemberLayoutOf(int count)
{
    // Up to 25 members give one block; 26 to 50 give two; 51 and more give three, with shorter
    // titles that fit the narrower blocks.
    if (count <= kGroupOneColumnMembers)
        return {1,
                {QStringLiteral("N°"), QStringLiteral("Membre"),
                 QStringLiteral("Meilleur partenaire"), QStringLiteral("Moyenne")}};
    return {count <= 2 * kGroupOneColumnMembers ? 2 : 3,
            {QStringLiteral("N°"), QStringLiteral("Membre"), QStringLiteral("Avec"),
             QStringLiteral("Moy.")}};
}

// The members and their best partners, in one column or in two or three side by side, where
// the member is named with the date alone and the partner by number; returns the y below the
// last row.
int DrawMembers(DrawDevice &dc, const PageFrame &frame, int y, const CGroupeDoc &doc)
{
    const int L = frame.units.L;
    const int cw = frame.units.cw;
    const auto count = int(doc.members.size());
    const MemberLayout layout = MemberLayoutOf(count);
    // Rows per block, rounded up: 30 members in 2 blocks give 15 rows, 60 members in 3 blocks give
    // 20. Members run down one block, then continue in the next.
    const int rows = (count + layout.blocks - 1) / layout.blocks;
    // Integer division, so any spare width is left at the right.
    const int blockWidth = (frame.right - frame.left) / layout.blocks;
    dc.SelectFont(LabelFont(frame.fontHeight));
    dc.TextOut(frame.labelX, y, QStringLiteral("Membres et meilleurs partenaires :"));
    y += L;
    for (int block = 0; block < layout.blocks; ++block) {
        const int x0 = frame.left + block * blockWidth;
        // Number, member, partner, score: the score keeps 7 cw at the block's right.
        const int scoreX = x0 + blockWidth - 7 * cw;
        // Number at 1 cw, member at 5 cw. The partner sits at 11/20 of the block when it is
        // written out in full, otherwise 6 cw left of the score, which has room only for a number.
        const std::array<int, 4> x{
            x0 + cw, x0 + 5 * cw,
            layout.blocks == 1 ? x0 + (blockWidth * 11) / 20 : scoreX - 6 * cw, scoreX};
        dc.SelectFont(LabelFont(frame.fontHeight));
        for (int column = 0; column < 4; ++column)
            dc.TextOut(x[size_t(column)], y, layout.titles.at(column));
        dc.SelectFont(TextFont(frame.fontHeight));
        for (int row = 0; row < rows; ++row) {
            const int member = block * rows + row;
            // Only the last block can be short: 31 members in 2 blocks give 16 rows, and the
            // second block stops at row 15, where member would be 31.
            if (member >= count)
                break;
            const int rowY = y + (row + 1) * L;
            const int partner = doc.BestPartner(member);
            const QString memberText = layout.blocks == 1
                                           ? MemberText(doc, member)
                                           : MemberName(doc, member) + QStringLiteral(" (") +
                                                 doc.members.at(member).birthText + u')';
            dc.TextOut(x[0], rowY, QString::number(member + 1));
            // Each text is cut to end one cw before the next column, so neighbouring columns never
            // overlap.
            dc.TextOut(x[1], rowY, Fitted(dc, memberText, x[2] - x[1] - cw));
            dc.TextOut(x[2], rowY,
                       layout.blocks == 1
                           ? Fitted(dc, NumberedMember(doc, partner), x[3] - x[2] - cw)
                           : QString::number(partner + 1));
            dc.SetTextColor(kAverageColor);
            dc.TextOut(x[3], rowY, BestScoreText(doc, member));
            // Reset after each score so the next row's number and names are drawn in black.
            dc.SetTextColor(kBlack);
        }
    }
    // The column titles sit at y and the rows at y + L to y + rows·L, so this is the line below
    // the tallest block.
    return y + (rows + 1) * L;
}

// The comment's lines as the comment block will draw them, wrapped.
int CommentLineCount(DrawDevice &dc, const PageFrame &frame, const QString &comment)
{
    dc.SelectFont(TextFont(frame.fontHeight));
    int lines = 0;
    // Counts the lines as wrapped to the width; an empty line still takes one, hence the max with
    // 1.
    for (const QString &line : CommentLines(comment))
        lines += int(
            std::max<qsizetype>(WrapLine(dc, line, frame.right - 14 * frame.units.cw).size(), 1));
    return lines;
}

// How many ranked pairs the page holds from rowsTop, leaving room for the comment and, when
// some pairs are left out, for the line that counts them.
int PairsShown(int pairCount, int rowsTop, int commentLines, const PageFrame &frame)
{
    const int L = frame.units.L;
    const int room = kGroupPageLines - rowsTop / L - (commentLines + 2);
    if (pairCount <= room)
        return pairCount;
    // With 45 pairs and a room of 39, 38 rows are shown and one line is kept for the count of the
    // other 7; the max stops a full page from giving a negative count.
    return std::max(room - 1, 0);
}

int DrawPairs(DrawDevice &dc, const PageFrame &frame, int y, const CGroupeDoc &doc, int shown)
{
    const int L = frame.units.L;
    const int cw = frame.units.cw;
    // Rank, pair, then the four score columns 13 cw apart, starting at 47 cw from the left edge.
    const std::array<int, 6> x{frame.labelX,         frame.labelX + 6 * cw, frame.left + 47 * cw,
                               frame.left + 60 * cw, frame.left + 73 * cw,  frame.left + 86 * cw};
    dc.SelectFont(LabelFont(frame.fontHeight));
    dc.TextOut(frame.labelX, y, QStringLiteral("Paires par affinité :"));
    y += L;
    dc.TextOut(x[0], y, QStringLiteral("Rang"));
    dc.TextOut(x[1], y, QStringLiteral("Paire"));
    for (size_t column = 0; column < ScoreColumns().size(); ++column)
        dc.TextOut(x[column + 2], y, ScoreColumns()[column].title);
    dc.SelectFont(TextFont(frame.fontHeight));
    for (int rank = 0; rank < shown; ++rank) {
        y += L;
        // ranking lists pair indices from best to worst, so rank 0 is the highest pair.
        const GroupPair &pair = doc.pairs[size_t(doc.ranking[size_t(rank)])];
        dc.TextOut(x[0], y, QString::number(rank + 1));
        dc.TextOut(x[1], y, Fitted(dc, PairText(doc, pair), x[2] - x[1] - cw));
        for (size_t column = 0; column < ScoreColumns().size(); ++column) {
            dc.SetTextColor(ScoreColumns()[column].color);
            dc.TextOut(x[column + 2], y, pair.scores.*ScoreColumns()[column].text + u'%');
        }
        dc.SetTextColor(kBlack);
    }
    // Positive only when PairsShown cut the list; the line then tells how many pairs were left
    // out.
    const auto others = qsizetype(doc.pairs.size()) - shown;
    if (others > 0) {
        y += L;
        dc.TextOut(x[1], y, QStringLiteral("et %1 autres paires").arg(others));
    }
    return y + L;
}

// The grid on paper, in character units: the members' names, then cells of a few characters,
// as many as the page's width holds; and rows from its header to the foot of the page.
constexpr int kGridNameUnits = 22;
constexpr int kGridCellUnits = 4;
// (106 − 12 − 22) / 4 = 18 columns per page; rows per page are 66 − 8 − 1 = 57.
constexpr int kGridColumnsPerPage = (106 - 12 - kGridNameUnits) / kGridCellUnits;
constexpr int kGridFirstRowLine = 8;
constexpr int kGridRowsPerPage = kGroupPageLines - kGridFirstRowLine - 1;

int Blocks(int count, int perBlock)
{
    // Ceiling division, kept at 1 or more so an empty group still yields one page.
    return std::max(1, (count + perBlock - 1) / perBlock);
}

} // namespace

QColor PairShade(double score)
{
    // A non-finite score counts as 0. Lightness runs from 245 at 0 down to 65 at 100, with hue and
    // saturation fixed: a score of 50 gives 155, and 60, where the text turns white, gives 137.
    const double clamped = std::clamp(std::isfinite(score) ? score : 0.0, 0.0, 100.0);
    return QColor::fromHsl(300, 100, int(245 - clamped * 1.8));
}

int GroupeGridPageCount(const CGroupeDoc &doc)
{
    const auto count = int(doc.members.size());
    // Column blocks times row blocks: 40 members need 3 column blocks (18, 18, 4) and 1 row block,
    // so 3 pages.
    return Blocks(count, kGridColumnsPerPage) * Blocks(count, kGridRowsPerPage);
}

QSize DrawGroupeGridPage(DrawDevice &dc, const CGroupeDoc &doc, int fontHeight, int cycle, int page)
{
    dc.SaveState();
    const PageFrame frame = ScorePageFrame(ReadPageUnits(dc, fontHeight), fontHeight);
    const int L = frame.units.L;
    const int cw = frame.units.cw;
    const auto count = int(doc.members.size());
    const int columnBlocks = Blocks(count, kGridColumnsPerPage);
    // Pages go across the column blocks first, then down: with 3 column blocks, page 4 is row
    // block 1 and column block 1, so it starts at row 57 and column 18.
    const int firstRow = (page / columnBlocks) * kGridRowsPerPage;
    const int firstColumn = (page % columnBlocks) * kGridColumnsPerPage;
    // The last block is partial, and a page past the end gives 0 rows or columns, so nothing is
    // drawn.
    const int rows = std::clamp(count - firstRow, 0, kGridRowsPerPage);
    const int columns = std::clamp(count - firstColumn, 0, kGridColumnsPerPage);
    // A cycle outside 0 to 3 falls back to the nearest end.
    const ScoreColumn &shown = ScoreColumns()[size_t(std::clamp(cycle, 0, 3))];

    DrawTitle(dc, frame, 3 * L, kTitleWords);
    dc.SelectFont(LabelFont(fontHeight));
    QString heading = QStringLiteral("Grille des paires, %1 :").arg(shown.title.toLower());
    // Ranges are named only when the grid spans several pages, for example "lignes 1 à 57,
    // colonnes 19 à 36".
    if (GroupeGridPageCount(doc) > 1)
        heading += QStringLiteral(" lignes %1 à %2, colonnes %3 à %4")
                       .arg(firstRow + 1)
                       .arg(firstRow + rows)
                       .arg(firstColumn + 1)
                       .arg(firstColumn + columns);
    dc.TextOut(frame.labelX, 5 * L, heading);

    const int namesX = frame.labelX;
    const int cellsX = frame.left + kGridNameUnits * cw;
    const int cellWidth = kGridCellUnits * cw;
    const int headerY = (kGridFirstRowLine - 1) * L;
    for (int column = 0; column < columns; ++column) {
        const QString number = QString::number(firstColumn + column + 1);
        // Each column number is centred in its cell's width.
        dc.TextOut(cellsX + column * cellWidth + (cellWidth - dc.TextWidth(number)) / 2, headerY,
                   number);
    }
    dc.SelectPen(PenSpec{PenSpec::Solid, 1, QColor(160, 160, 160)});
    for (int row = 0; row < rows; ++row) {
        const int member = firstRow + row;
        const int top = headerY + (row + 1) * L;
        // Font, colour and background are set again on each row because the cells of the previous
        // row changed them.
        dc.SelectFont(TextFont(fontHeight));
        dc.SetTextColor(kBlack);
        dc.SetTextBackground(Qt::white);
        dc.TextOut(namesX, top, Fitted(dc, NumberedMember(doc, member), cellsX - namesX - cw));
        for (int column = 0; column < columns; ++column) {
            const int other = firstColumn + column;
            const int left = cellsX + column * cellWidth;
            // A member against itself has no pair: a grey cell with no number.
            if (other == member) {
                dc.SelectBrush(QColor(224, 224, 224));
                // Each cell reaches one unit past the start of the next, so neighbouring frames
                // overlap into a single line.
                dc.Rectangle(left, top, left + cellWidth + 1, top + L + 1);
                continue;
            }
            const AffinityScores &scores = doc.Pair(member, other).scores;
            const double score = scores.*shown.score;
            const QColor shade = PairShade(score);
            dc.SelectBrush(shade);
            dc.Rectangle(left, top, left + cellWidth + 1, top + L + 1);
            const QString &text = scores.*shown.text;
            dc.SetTextBackground(shade);
            // Dark shades from kPairWhiteTextScore up take white text; lighter ones take black.
            dc.SetTextColor(score >= kPairWhiteTextScore ? QColor(Qt::white) : kBlack);
            // The text is centred both across the cell and down the line's height.
            dc.TextOut(left + (cellWidth - dc.TextWidth(text)) / 2,
                       top + (L - dc.GetTextMetrics().height) / 2, text);
        }
    }
    dc.RestoreState();
    return PageExtent(frame, headerY + (rows + 1) * L);
}

QString MemberName(const CGroupeDoc &doc, int member)
{
    const QString &name = doc.members.at(member).name;
    return name.isEmpty() ? QStringLiteral("Anonyme") : name;
}

QString NumberedMember(const CGroupeDoc &doc, int member)
{
    return QStringLiteral("%1. %2").arg(member + 1).arg(MemberName(doc, member));
}

QSize DrawGroupePage(DrawDevice &dc, const CGroupeDoc &doc, int fontHeight)
{
    dc.SaveState();
    const PageFrame frame = ScorePageFrame(ReadPageUnits(dc, fontHeight), fontHeight);
    const int L = frame.units.L;

    DrawTitle(dc, frame, 3 * L, kTitleWords);
    const int membersEnd = DrawMembers(dc, frame, 5 * L, doc);
    const int pairsTop = membersEnd + L;
    // Pair rows begin two lines below pairsTop, after the heading and the column titles, so the
    // room is measured from there.
    const int shown = PairsShown(int(doc.pairs.size()), pairsTop + 2 * L,
                                 CommentLineCount(dc, frame, doc.comment), frame);
    const int pairsEnd = DrawPairs(dc, frame, pairsTop, doc, shown);
    const int end =
        DrawCommentBlock(dc, frame, frame.labelX, 14 * frame.units.cw, pairsEnd + L, doc.comment);
    dc.RestoreState();
    return PageExtent(frame, end);
}

PageReading GroupePageReading(const CGroupeDoc &doc)
{
    PageReading page;
    page.textsBefore << kTitleStart + kTitleWords
                     << QStringLiteral("Membres et meilleurs partenaires :");
    // Each member becomes one sentence with its best partner and that pair's average.
    for (int member = 0; member < int(doc.members.size()); ++member)
        page.textsBefore << QStringLiteral("%1. %2 : meilleur partenaire %3, %4")
                                .arg(member + 1)
                                .arg(MemberText(doc, member),
                                     NumberedMember(doc, doc.BestPartner(member)),
                                     BestScoreText(doc, member));
    page.tableName = QStringLiteral("Paires par affinité");
    page.columns << QStringLiteral("Rang") << QStringLiteral("Paire");
    for (const ScoreColumn &column : ScoreColumns())
        page.columns << column.title;
    // Every ranked pair is read, even those the printed page leaves out for lack of room.
    for (size_t rank = 0; rank < doc.ranking.size(); ++rank) {
        const GroupPair &pair = doc.pairs[size_t(doc.ranking[rank])];
        QStringList row{QString::number(rank + 1), PairText(doc, pair)};
        for (const ScoreColumn &column : ScoreColumns())
            row << pair.scores.*column.text + u'%';
        page.rows << row;
    }
    page.textsAfter = CommentTexts(doc.comment);
    return page;
}
