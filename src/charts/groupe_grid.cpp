/*
 * Shows a group study as a members-by-members table of pair scores for one chosen cycle, switched
 * with a combo box. GroupeGridModel reads each cell from the document's pair on demand, and a
 * proxy sorts on a numeric score role rather than the displayed text. Changing the cycle or
 * calling Refresh resets the whole model. A click, or Return on an off-diagonal cell, maps back
 * through the proxy and emits pairChosen with the two members' indexes. Sizes are fixed and come
 * from one measurement, so large groups stay cheap to lay out.
 */
#include "charts/groupe_grid.h"

#include "charts/groupe_page.h"
#include "studies/groupe_doc.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// The role the proxy sorts on, carrying the numeric score rather than its text.
constexpr int kScoreRole = Qt::UserRole + 1;

double ScoreOf(const AffinityScores &scores, GroupeGrid::Cycle cycle)
{
    switch (cycle) {
    case GroupeGrid::Intellectual:
        return scores.intellectual;
    case GroupeGrid::Sentimental:
        return scores.sentimental;
    case GroupeGrid::Physical:
        return scores.physical;
    case GroupeGrid::Average:
        break;
    }
    // Average breaks out of the switch to the shared return, which also answers any value outside
    // the enum.
    return scores.average;
}

const QString &TextOf(const AffinityScores &scores, GroupeGrid::Cycle cycle)
{
    switch (cycle) {
    case GroupeGrid::Intellectual:
        return scores.textIntellectual;
    case GroupeGrid::Sentimental:
        return scores.textSentimental;
    case GroupeGrid::Physical:
        return scores.textPhysical;
    case GroupeGrid::Average:
        break;
    }
    return scores.textAverage;
}

} // namespace

// The members by the members; a cell holds the chosen cycle's score of the pair, the diagonal
// nothing.
class GroupeGridModel : public QAbstractTableModel
{
public:
    explicit GroupeGridModel(const CGroupeDoc &doc, QObject *parent)
        : QAbstractTableModel(parent), m_doc(doc)
    {
    }

    void SetCycle(GroupeGrid::Cycle cycle)
    {
        beginResetModel();
        m_cycle = cycle;
        endResetModel();
    }
    void Reset()
    {
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // Child indexes have no rows, and the grid is square: one row and one column for each
        // member.
        return parent.isValid() ? 0 : int(m_doc.members.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override { return rowCount(parent); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const int row = index.row();
        const int column = index.column();
        if (row == column) {
            // The diagonal has no pair: it sorts as -1, names its member in the tool tip and shows
            // nothing.
            if (role == kScoreRole)
                return -1.0;
            if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
                return MemberName(m_doc, row);
            return {};
        }
        // Each pair is read in both orders, once on each side of the diagonal.
        const AffinityScores &scores = m_doc.Pair(row, column).scores;
        const double score = ScoreOf(scores, m_cycle);
        switch (role) {
        case Qt::DisplayRole:
            return TextOf(scores, m_cycle);
        case kScoreRole:
            return score;
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        case Qt::BackgroundRole:
            return PairShade(score);
        case Qt::ForegroundRole:
            return score >= kPairWhiteTextScore ? QColor(Qt::white) : QColor(Qt::black);
        case Qt::ToolTipRole:
        case Qt::AccessibleTextRole:
            // The tool tip gives all four scores, whichever cycle the cell shows.
            return QStringLiteral("%1 et %2 : Intellectuel %3 %, Sentimental %4 %, Physique "
                                  "%5 %, Moyenne %6 %")
                .arg(MemberName(m_doc, row), MemberName(m_doc, column), scores.textIntellectual,
                     scores.textSentimental, scores.textPhysical, scores.textAverage);
        default:
            return {};
        }
    }

    // The rows name their member, the columns number it, so that a hundred columns stay narrow.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role == Qt::DisplayRole)
            return orientation == Qt::Vertical ? Shortened(NumberedMember(m_doc, section))
                                               : QString::number(section + 1);
        if (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole)
            return NumberedMember(m_doc, section);
        return {};
    }

private:
    // A long name cut, so that the names leave the cells their room; the tool tip has it whole.
    static QString Shortened(const QString &text)
    {
        constexpr qsizetype kLongest = 20;
        // With 20 as the limit, a 25-character name keeps 19 characters and an ellipsis, 20 in
        // all.
        return text.size() <= kLongest ? text : text.left(kLongest - 1) + QStringLiteral("…");
    }

    const CGroupeDoc &m_doc;
    GroupeGrid::Cycle m_cycle = GroupeGrid::Average;
};

GroupeGrid::GroupeGrid(const CGroupeDoc &doc, QWidget *parent)
    : QWidget(parent), m_model(new GroupeGridModel(doc, this)),
      m_sorted(new QSortFilterProxyModel(this)), m_cycle(new QComboBox(this)),
      m_table(new QTableView(this))
{
    auto *layout = new QVBoxLayout(this);
    auto *choice = new QHBoxLayout;
    auto *label = new QLabel(QStringLiteral("&Cycle :"), this);
    label->setBuddy(m_cycle);
    m_cycle->addItems({QStringLiteral("Intellectuel"), QStringLiteral("Sentimental"),
                       QStringLiteral("Physique"), QStringLiteral("Moyenne")});
    m_cycle->setCurrentIndex(Average);
    m_cycle->setObjectName(QStringLiteral("cycle"));
    choice->addWidget(label);
    choice->addWidget(m_cycle);
    choice->addStretch();
    layout->addLayout(choice);

    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(kScoreRole);
    m_table->setModel(m_sorted);
    m_table->setObjectName(QStringLiteral("grid"));
    m_table->setAccessibleName(QStringLiteral("Grille des affinités"));
    m_table->setSortingEnabled(true);
    // Column -1 leaves the rows in the model's order until the user clicks a header.
    m_table->sortByColumn(-1, Qt::AscendingOrder);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Sizes measured once from the widest score, not cell by cell: a hundred members make ten
    // thousand cells.
    const int cell = m_table->fontMetrics().horizontalAdvance(QStringLiteral("100")) + 12;
    m_table->horizontalHeader()->setDefaultSectionSize(cell);
    m_table->horizontalHeader()->setMinimumSectionSize(cell);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The filter catches Return and Enter on the table to choose the current pair.
    m_table->installEventFilter(this);
    layout->addWidget(m_table);

    connect(m_cycle, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_model->SetCycle(Cycle(index)); });
    connect(m_table, &QTableView::clicked, this, &GroupeGrid::Choose);
}

GroupeGrid::~GroupeGrid() = default;

void GroupeGrid::ShowCycle(Cycle cycle)
{
    m_cycle->setCurrentIndex(cycle);
}

int GroupeGrid::ChromeWidth() const
{
    const QMargins margins = layout()->contentsMargins();
    const QHeaderView *names = m_table->verticalHeader();
    // Everything but the columns: the layout's margins, the table's frame on both sides, the names
    // header and a vertical scroll bar's width.
    return margins.left() + margins.right() + 2 * m_table->frameWidth() +
           names->sizeHint().width() +
           style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_table);
}

QSize GroupeGrid::sizeHint() const
{
    // Wide enough for every column, since the horizontal header's length is the sum of its
    // sections.
    return QSize(ChromeWidth() + m_table->horizontalHeader()->length(),
                 QWidget::sizeHint().height());
}

QSize GroupeGrid::minimumSizeHint() const
{
    // Room for three columns at least, fewer when the group has fewer members.
    const int columns = std::min(3, m_model->columnCount());
    return QSize(ChromeWidth() + columns * m_table->horizontalHeader()->defaultSectionSize(),
                 QWidget::minimumSizeHint().height());
}

GroupeGrid::Cycle GroupeGrid::ShownCycle() const
{
    return Cycle(m_cycle->currentIndex());
}

void GroupeGrid::Refresh()
{
    m_model->Reset();
}

void GroupeGrid::Choose(const QModelIndex &index)
{
    // The clicked index is in the sorted proxy's order; mapping it back gives the members' indexes
    // in the document.
    const QModelIndex source = m_sorted->mapToSource(index);
    // An invalid index, as when no cell is current, or a diagonal cell chooses nothing.
    if (source.isValid() && source.row() != source.column())
        Q_EMIT pairChosen(source.row(), source.column());
}

bool GroupeGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Choose(m_table->currentIndex());
            // Returning true keeps the key from the table's own handling.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
