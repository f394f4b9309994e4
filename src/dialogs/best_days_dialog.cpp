/*
 * Lists the days of a span that meet the chosen cycles, mean and threshold, one row each in the
 * order BestDays returns them. Every control of the question is wired to Search, which rebuilds
 * both the tree and m_days from Query(). The first column of each row keeps that row's date, so
 * ChosenDate, SetQuery and OpenSelected all work from the rows. Copying reads the visible cell
 * texts, while the CSV export writes m_days. SetQuery blocks every control's signals while it
 * fills them, then runs a single Search.
 */
#include "dialogs/best_days_dialog.h"

#include "charts/best_day_line.h"
#include "charts/day_reading.h"
#include "dialogs/export_dialog.h"
#include "framework/document.h"
#include "framework/message_box.h"
#include "framework/screen_fit.h"
#include "framework/whole_file.h"
#include "people/date_picker.h"
#include "studies/study_csv.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Check box i counts the cycle at index i. Query and SetQuery both rely on this order, which
// matches the labels and the value columns.
const Cycle kCycleOrder[3] = {Cycle::Intellectuel, Cycle::Sentimental, Cycle::Physique};

// Used both for the tree's header and for the first line of ListText, so copied text and the
// screen share the same headings.
QStringList Headings()
{
    return {QStringLiteral("Rang"),         QStringLiteral("Date"),
            QStringLiteral("Intellectuel"), QStringLiteral("Sentimental"),
            QStringLiteral("Physique"),     QStringLiteral("Moyenne comptée")};
}

} // namespace

// m_studyDays is built from what StudyDays::Of returns, dereferenced at once; that is why the
// header requires a study with a start date.
BestDaysDialog::BestDaysDialog(const CDocument &study, const QDate &today, const QString &folder,
                               QWidget *parent)
    : QDialog(parent), m_studyDays(*StudyDays::Of(study)), m_folder(folder),
      m_from(new DatePicker(this)), m_span(new QSpinBox(this)),
      m_average(new QCheckBox(QStringLiteral("M&oyenne des trois"), this)),
      m_threshold(new QSpinBox(this)),
      m_skipCritical(new QCheckBox(QStringLiteral("Écarter les jours cri&tiques"), this)),
      m_summary(new QLabel(this)), m_list(new QTreeWidget(this)),
      m_open(new QPushButton(QStringLiteral("&Voir dans l'année"), this)),
      m_copy(new QPushButton(QStringLiteral("&Copier"), this)),
      m_export(new QPushButton(QStringLiteral("&Exporter en CSV..."), this))
{
    setWindowTitle(QStringLiteral("Meilleurs jours - ") + study.GetTitle());
    // With the export's base name, a study titled "exemple.bio" proposes "exemple - meilleurs
    // jours.csv".
    m_csvName = StudyBaseName(study) + QStringLiteral(" - meilleurs jours.csv");
    m_from->SetDate(COleDateTime::FromQDate(today));
    // The span's bounds and default come from BestDaysQuery, so the dialog offers only spans the
    // query accepts.
    m_span->setRange(BestDaysQuery::kMinSpan, BestDaysQuery::kMaxSpan);
    m_span->setValue(BestDaysQuery::kDefaultSpan);
    m_span->setSuffix(QStringLiteral(" jours"));
    auto *cycles = new QHBoxLayout;
    const QString labels[3] = {QStringLiteral("&Intellectuel"), QStringLiteral("&Sentimental"),
                               QStringLiteral("&Physique")};
    // All three start checked, so the first Search counts every cycle.
    for (int i = 0; i < 3; ++i) {
        m_cycles[i] = new QCheckBox(labels[i], this);
        m_cycles[i]->setChecked(true);
        cycles->addWidget(m_cycles[i]);
    }
    cycles->addWidget(m_average);
    cycles->addStretch();
    // The threshold is a percentage of the amplitude, from -100 to 100 in steps of 10. It starts
    // at 0, so at first only values above the middle count.
    m_threshold->setRange(-100, 100);
    m_threshold->setSingleStep(10);
    m_threshold->setValue(0);
    m_threshold->setSuffix(QStringLiteral("%"));
    m_threshold->setToolTip(QStringLiteral("En pour cent de l'amplitude, de -100 (en bas de la "
                                           "page) à 100 (en haut) : chaque valeur comptée doit "
                                           "être au-dessus."));
    m_skipCritical->setChecked(true);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("À pa&rtir du :"), m_from);
    form->addRow(QStringLiteral("&Durée :"), m_span);
    form->addRow(QStringLiteral("Cycles comptés :"), cycles);
    form->addRow(QStringLiteral("Au-dessus du seui&l :"), m_threshold);
    form->addRow(QString(), m_skipCritical);

    // The column count must equal the number of headings, because Search fills rows in the
    // headings' order.
    m_list->setColumnCount(int(Headings().size()));
    m_list->setHeaderLabels(Headings());
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setAccessibleName(QStringLiteral("Meilleurs jours"));
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A few lines at least; the window fits a small screen, the list scrolls.
    m_list->setMinimumSize(320, 120);
    // The sentence under the question wraps rather than widen the window past the screen.
    m_summary->setWordWrap(true);

    // The three extra buttons go in the action role, so pressing them does not close the dialog.
    // Only Close, through rejected, ends it without a chosen day.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(m_open, QDialogButtonBox::ActionRole);
    buttons->addButton(m_copy, QDialogButtonBox::ActionRole);
    buttons->addButton(m_export, QDialogButtonBox::ActionRole);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Fermer"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_summary);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);

    // Each control re-runs Search on every change, so the list always answers the question as it
    // stands.
    connect(m_from, &QDateEdit::dateChanged, this, &BestDaysDialog::Search);
    connect(m_span, &QSpinBox::valueChanged, this, &BestDaysDialog::Search);
    for (QCheckBox *box : m_cycles)
        connect(box, &QCheckBox::toggled, this, &BestDaysDialog::Search);
    // While the mean is counted, the three cycle boxes are greyed out. Their checks are kept,
    // still go into Query, and return when the mean is unchecked.
    connect(m_average, &QCheckBox::toggled, this, [this](bool average) {
        for (QCheckBox *box : m_cycles)
            box->setEnabled(!average);
        Search();
    });
    connect(m_threshold, &QSpinBox::valueChanged, this, &BestDaysDialog::Search);
    connect(m_skipCritical, &QCheckBox::toggled, this, &BestDaysDialog::Search);
    // Activating a row (double click or Enter) does the same as the "Voir dans l'année" button.
    connect(m_list, &QTreeWidget::itemActivated, this, &BestDaysDialog::OpenSelected);
    // The open button is usable only while some row is current.
    connect(m_list, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *item) { m_open->setEnabled(item != nullptr); });
    connect(m_open, &QPushButton::clicked, this, &BestDaysDialog::OpenSelected);
    connect(m_copy, &QPushButton::clicked, this, &BestDaysDialog::Copy);
    connect(m_export, &QPushButton::clicked, this, &BestDaysDialog::ExportCsv);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The list is filled before sizing, so sizeHint already includes the columns that
    // ResizeToContents widened for the rows.
    Search();
    // As wide as the list's columns ask, as far as the screen allows.
    resize(sizeHint().expandedTo(QSize(640, 480)));
    FitInScreen(*this);
}

// Restores a saved question without a Search per control. Signals are blocked while each value is
// set, and one Search runs at the end. An invalid date in the query leaves the start date as it
// was. When chosen matches no row, the first row stays current, as Search leaves it.
void BestDaysDialog::SetQuery(const BestDaysQuery &query, const QDate &chosen)
{
    const QSignalBlocker blockFrom(m_from);
    const QSignalBlocker blockSpan(m_span);
    const QSignalBlocker blockThreshold(m_threshold);
    const QSignalBlocker blockSkip(m_skipCritical);
    if (query.from.isValid())
        m_from->SetDate(COleDateTime::FromQDate(query.from));
    m_span->setValue(query.span);
    // The average box's lambda is blocked here, so the cycle boxes' enabled state is set by hand
    // to match query.average.
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker blockCycle(m_cycles[i]);
        m_cycles[i]->setChecked(query.cycles.testFlag(kCycleOrder[i]));
        m_cycles[i]->setEnabled(!query.average);
    }
    {
        const QSignalBlocker blockAverage(m_average);
        m_average->setChecked(query.average);
    }
    m_threshold->setValue(query.threshold);
    m_skipCritical->setChecked(query.skipCritical);
    Search();
    // Checking chosen.isValid() in the loop condition means an invalid date skips the scan
    // entirely.
    for (int i = 0; chosen.isValid() && i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_list->topLevelItem(i);
        if (item->data(0, Qt::UserRole).toDate() == chosen) {
            m_list->setCurrentItem(item);
            m_list->scrollToItem(item);
        }
    }
}

// Reads the date that Search stored on the current row's first column.
QDate BestDaysDialog::ChosenDate() const
{
    const QTreeWidgetItem *item = m_list->currentItem();
    return item ? item->data(0, Qt::UserRole).toDate() : QDate();
}

// The cycle flags are OR-ed in kCycleOrder order. For example, with only the first and last boxes
// checked, cycles is Intellectuel | Physique.
BestDaysQuery BestDaysDialog::Query() const
{
    BestDaysQuery query;
    query.from = m_from->Date().ToQDate();
    query.span = m_span->value();
    Cycles cycles;
    for (int i = 0; i < 3; ++i) {
        if (m_cycles[i]->isChecked())
            cycles |= kCycleOrder[i];
    }
    query.cycles = cycles;
    query.average = m_average->isChecked();
    query.threshold = m_threshold->value();
    query.skipCritical = m_skipCritical->isChecked();
    return query;
}

// The list and m_days are emptied first. The two early cases (a span past StudyDays::LastDate, or
// no cycle and no mean) then leave an empty list with copy, export and open disabled.
void BestDaysDialog::Search()
{
    const BestDaysQuery query = Query();
    m_list->clear();
    m_days.clear();
    const QString past = SpanPastLastDate(query.from, query.span, StudyDays::LastDate());
    if (!past.isEmpty()) {
        m_summary->setText(past);
    } else if (!query.average && !query.cycles) {
        m_summary->setText(QStringLiteral("Choisissez au moins un cycle, ou la moyenne."));
    } else {
        m_days = BestDays(m_studyDays, query);
        // The span names its first and last days. A span of 30 ends on query.from plus 29 days,
        // because the first day counts as one.
        const QString span =
            QStringLiteral("du %1 au %2")
                .arg(MessageDate(query.from), MessageDate(query.from.addDays(query.span - 1)));
        m_summary->setText(m_days.isEmpty() ? QStringLiteral("Aucun jour ne convient %1.").arg(span)
                                            : QStringLiteral("%1 jours conviennent %2 : %3.")
                                                  .arg(m_days.size())
                                                  .arg(span, BestDaysRule(query)));
    }
    // Ranks are numbered from 1, in m_days' order.
    for (int rank = 0; rank < m_days.size(); ++rank) {
        const BestDay &day = m_days.at(rank);
        const DayReading reading = DayReading::Of(m_studyDays, day.day, false);
        auto *item =
            new QTreeWidgetItem(m_list, QStringList{QString::number(rank + 1), reading.date}
                                            << reading.values << PercentText(day.mean));
        // Storing the date on column 0 lets ChosenDate, SetQuery and OpenSelected find a row's day
        // without parsing its text.
        item->setData(0, Qt::UserRole, day.date);
    }
    // The first row becomes current so the open button works as soon as there is a result.
    if (QTreeWidgetItem *first = m_list->topLevelItem(0))
        m_list->setCurrentItem(first);
    m_open->setEnabled(m_list->currentItem() != nullptr);
    // Nothing to copy or export from an empty list.
    m_copy->setEnabled(!m_days.isEmpty());
    m_export->setEnabled(!m_days.isEmpty());
}

// Built from the cells as shown, so the copy matches the screen. The first line holds the
// headings, then one line per row, with fields separated by tabs and a newline after every line,
// the last one included.
QString BestDaysDialog::ListText() const
{
    QStringList lines{Headings().join(u'\t')};
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = m_list->topLevelItem(i);
        QStringList fields;
        for (int column = 0; column < m_list->columnCount(); ++column)
            fields << item->text(column);
        lines << fields.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

void BestDaysDialog::Copy()
{
    // Replaces the clipboard's text with the list. Nothing is copied when the list is empty,
    // because Search disables this button then.
    QApplication::clipboard()->setText(ListText());
}

// The proposed file is m_csvName inside m_folder. A cancelled file dialog returns an empty path,
// and nothing is written.
void BestDaysDialog::ExportCsv()
{
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Exporter les meilleurs jours"), QDir(m_folder).filePath(m_csvName),
        QStringLiteral("Tableur CSV (*.csv)"));
    if (path.isEmpty())
        return;
    // The CSV is made from m_days rather than from the cell texts. A failed write is reported with
    // the path and the failure's reason.
    if (const std::optional<WriteFailure> failure = WriteWholeFile(path, BestDaysCsv(m_days)))
        messages::Show(
            this, QMessageBox::Warning,
            QStringLiteral("Impossible d'écrire « %1 » : %2").arg(path, failure->reason));
}

// Records the day before accept(), so OpenedDate is valid only after the dialog ends this way.
void BestDaysDialog::OpenSelected()
{
    const QTreeWidgetItem *item = m_list->currentItem();
    if (!item)
        return;
    m_opened = item->data(0, Qt::UserRole).toDate();
    accept();
}
