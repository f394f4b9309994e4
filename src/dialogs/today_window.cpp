/*
 * Lists every person of the names list with their cycle values for a chosen day and whether today
 * or tomorrow is critical, one row each. Fill rebuilds the whole model from the names list and
 * keeps a copy in m_shown. Clicking a heading sorts the rows, and typing in the search box filters
 * them by name, both through the proxy. While the window is shown, a timer polls for changes to
 * the list, and a midnight timer moves "today" forward. Opening a row emits openAsked with that
 * person's record from m_shown and the chosen day.
 */
#include "dialogs/today_window.h"

#include "charts/day_reading.h"
#include "charts/midnight_timer.h"
#include "charts/year_page.h"
#include "core/calendar.h"
#include "core/cycles.h"
#include "framework/screen_fit.h"
#include "people/date_picker.h"
#include "people/folded_text.h"
#include "studies/persons_day.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Each name cell holds its sort key, its folded name for filtering and its index in m_shown. The
// proxy sorts and filters on the first two roles.
constexpr int kSortRole = Qt::UserRole + 1;
constexpr int kFoldedRole = Qt::UserRole + 2;
constexpr int kRecordRole = Qt::UserRole + 3;
// A names list changed by a dialog or another study is seen within this time.
constexpr int kNamesCheckMs = 1000;

// Fill's appendRow and its header labels follow this order.
enum Column { Name, Birth, Intellectual, Sentimental, Physical, Mean, Critical, Tomorrow };

// Only the first count records are compared, so records beyond count never cause a refill.
bool SameList(const NamesList &a, const NamesList &b)
{
    return a.count == b.count && std::equal(a.records.begin(), a.records.begin() + a.count,
                                            b.records.begin(), SameAsStored);
}

// The sort key is kept apart from the text, so birth dates sort as dates and values sort as
// numbers rather than by their text.
QStandardItem *TextItem(const QString &text, const QVariant &sortKey)
{
    auto *item = new QStandardItem(text);
    item->setData(sortKey, kSortRole);
    item->setEditable(false);
    return item;
}

// A value in the reading of the page, shaded as the year view's cell. The year's sign is left
// out: the number reads without colour already, and "− -46%" reads as two minuses.
QStandardItem *ValueItem(double value, StudyYear::Curve curve)
{
    // The row sorts by the whole percent, and the fill is the year view's shade for that percent.
    // The text is black so it reads on every shade, and numbers are right-aligned.
    const int percent = CyclePercent(value);
    const YearShade shade = ShadeOf(ShadeStep(percent), curve);
    auto *item = TextItem(PercentText(value), percent);
    item->setData(QBrush(shade.fill), Qt::BackgroundRole);
    item->setData(QBrush(Qt::black), Qt::ForegroundRole);
    item->setData(QVariant::fromValue(int(Qt::AlignRight | Qt::AlignVCenter)),
                  Qt::TextAlignmentRole);
    return item;
}

// Days other than today or tomorrow read as "le " followed by the two-digit day and month.
QString DayHeading(const QDate &day, const QDate &today)
{
    if (day == today)
        return QStringLiteral("aujourd'hui");
    if (day == today.addDays(1))
        return QStringLiteral("demain");
    return QStringLiteral("le ") + day.toString(QStringLiteral("dd/MM"));
}

} // namespace

TodayWindow::TodayWindow(const NamesList &names, QWidget *parent)
    : QWidget(parent, Qt::Window), m_names(names), m_today(QDate::currentDate()),
      m_day(new DatePicker(this)),
      m_backToToday(new QPushButton(QStringLiteral("A&ujourd'hui"), this)),
      m_filter(new QLineEdit(this)), m_found(new QLabel(this)),
      m_model(new QStandardItemModel(this)), m_sorted(new QSortFilterProxyModel(this)),
      m_table(new QTableView(this)),
      m_open(new QPushButton(QStringLiteral("&Ouvrir le biorythme"), this)),
      m_namesCheck(new QTimer(this)), m_midnight(MidnightTimer(this))
{
    setWindowTitle(QStringLiteral("Aujourd'hui"));
    setObjectName(QStringLiteral("today"));

    m_day->SetDate(COleDateTime::FromQDate(m_today));
    // The day picker cannot go past LastPersonsDay.
    m_day->setMaximumDate(LastPersonsDay());
    m_backToToday->setToolTip(QStringLiteral("Revient au jour d'aujourd'hui (Alt+U)"));
    auto *dayLabel = new QLabel(QStringLiteral("&Jour :"), this);
    dayLabel->setBuddy(m_day);

    m_filter->setPlaceholderText(QStringLiteral("Rechercher (Ctrl+F)"));
    m_filter->setAccessibleName(QStringLiteral("Rechercher"));
    auto *filterLabel = new QLabel(QStringLiteral("&Rechercher :"), this);
    filterLabel->setBuddy(m_filter);

    // Sorting uses kSortRole and filtering matches the folded name in the Name column, so a search
    // ignores whatever FoldedText folds away.
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(kSortRole);
    m_sorted->setFilterRole(kFoldedRole);
    m_sorted->setFilterKeyColumn(Name);
    m_table->setModel(m_sorted);
    m_table->setSortingEnabled(true);
    // Passing -1 leaves the rows in the names list's order until a heading is clicked.
    m_table->sortByColumn(-1, Qt::AscendingOrder); // the list's order until a heading is clicked
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->setAccessibleName(QStringLiteral("Jour de chaque personne enregistrée"));
    m_table->setWhatsThis(QStringLiteral("Une ligne par personne ; Entrée ouvre son biorythme à "
                                         "partir du jour choisi."));

    auto *top = new QHBoxLayout;
    top->addWidget(dayLabel);
    top->addWidget(m_day);
    top->addWidget(m_backToToday);
    top->addSpacing(12);
    top->addWidget(filterLabel);
    top->addWidget(m_filter, 1);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(m_open, QDialogButtonBox::ActionRole);
    QPushButton *closing = buttons->addButton(QDialogButtonBox::Close);
    closing->setText(QStringLiteral("&Fermer"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_found);
    layout->addWidget(m_table, 1);
    layout->addWidget(buttons);

    // Each change of day rebuilds the rows, since every value depends on the day.
    connect(m_day, &QDateEdit::dateChanged, this, &TodayWindow::Fill);
    // The date goes through SetDay, so Fill runs through dateChanged only when the day actually
    // differs.
    connect(m_backToToday, &QPushButton::clicked, this, [this]() { SetDay(QDate::currentDate()); });
    connect(m_filter, &QLineEdit::textChanged, this, [this](const QString &text) {
        // The typed text is folded the same way as the stored names, so both sides of the match
        // agree.
        m_sorted->setFilterFixedString(FoldedText(text));
        ShowFound();
    });
    auto *find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this]() {
        m_filter->setFocus(Qt::ShortcutFocusReason);
        m_filter->selectAll();
    });
    connect(m_table, &QAbstractItemView::activated, this, &TodayWindow::OpenCurrent);
    connect(m_open, &QPushButton::clicked, this, &TodayWindow::OpenCurrent);
    connect(closing, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The first Escape clears a non-empty search, and the next one closes the window.
    connect(escape, &QShortcut::activated, this, [this]() {
        if (!m_filter->text().isEmpty())
            m_filter->clear();
        else
            QWidget::close();
    });
    m_namesCheck->setInterval(kNamesCheckMs);
    connect(m_namesCheck, &QTimer::timeout, this, &TodayWindow::FollowNames);
    // After each midnight, the timer is started again for the next one.
    connect(m_midnight, &QTimer::timeout, this, [this]() {
        DayPassed(QDate::currentDate());
        StartForMidnight(*m_midnight, QDateTime::currentDateTime());
    });
    StartForMidnight(*m_midnight, QDateTime::currentDateTime());

    // The rows must exist before the widths are measured below.
    Fill();
    // Every column whole where the screen has room for them.
    const QMargins margins = layout->contentsMargins();
    // The width covers the frame on both sides and a vertical scroll bar. Each column adds the
    // larger of its content and its header, so no column is cut when the screen allows.
    int tableWidth =
        2 * m_table->frameWidth() + m_table->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int column = 0; column < m_model->columnCount(); ++column)
        tableWidth += std::max(static_cast<QAbstractItemView *>(m_table)->sizeHintForColumn(column),
                               m_table->horizontalHeader()->sectionSizeHint(column));
    // The height starts at 480, and the layout's own sizeHint wins wherever it is larger.
    resize(QSize(tableWidth + margins.left() + margins.right(), 480).expandedTo(sizeHint()));
    FitInScreen(*this);
}

QDate TodayWindow::Day() const
{
    return m_day->Date().ToQDate();
}

void TodayWindow::SetDay(const QDate &day)
{
    m_day->SetDate(COleDateTime::FromQDate(day));
}

// Fill runs only when the names list no longer matches the copy taken by the last Fill.
void TodayWindow::FollowNames()
{
    if (!SameList(m_names, m_shown))
        Fill();
}

// A window showing the old today follows to the new one, and the change of date refills it. A
// window on another day keeps that day, but Fill still runs so the "aujourd'hui" and "demain"
// headings follow the new date.
void TodayWindow::DayPassed(const QDate &today)
{
    const bool onToday = Day() == m_today;
    m_today = today;
    if (onToday)
        SetDay(today);
    else
        Fill(); // the headings say "aujourd'hui" and "demain" of the new day
}

// The window is placed only on its first showing, centred on the main window and clamped inside
// the screen's free area. The max keeps the clamp's bounds in order when the window is wider or
// taller than that area: it then sits at the area's left or top edge. FollowNames catches any
// change made while the window was hidden, and the polling runs only while it is shown.
void TodayWindow::showEvent(QShowEvent *event)
{
    // First shown over the main window, as a dialog would be.
    if (!m_placed && parentWidget()) {
        m_placed = true;
        const QRect over = parentWidget()->window()->frameGeometry();
        const QRect room = parentWidget()->screen()->availableGeometry();
        QPoint at = over.center() - rect().center();
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - width())));
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - height())));
        move(at);
    }
    FollowNames();
    m_namesCheck->start();
    QWidget::showEvent(event);
}

void TodayWindow::hideEvent(QHideEvent *event)
{
    m_namesCheck->stop();
    QWidget::hideEvent(event);
}

void TodayWindow::Fill()
{
    const QDate day = Day();
    // The chosen row stays chosen when the rows are made again.
    const QModelIndex current = m_table->currentIndex();
    const int chosen =
        current.isValid() ? current.siblingAtColumn(Name).data(kRecordRole).toInt() : -1;
    m_shown = m_names;
    // clear() also removes the header labels, so they are set again on every Fill with the day's
    // headings.
    m_model->clear();
    m_model->setHorizontalHeaderLabels(
        {QStringLiteral("Nom"), QStringLiteral("Naissance"), QStringLiteral("Intellectuel"),
         QStringLiteral("Sentimental"), QStringLiteral("Physique"), QStringLiteral("Moyenne"),
         QStringLiteral("Critique\n") + DayHeading(day, m_today),
         QStringLiteral("Critique\n") + DayHeading(day.addDays(1), m_today)});
    for (const PersonDay &person : PersonsDay(m_shown, day)) {
        auto *name = TextItem(person.shown, FoldedText(person.shown));
        name->setData(FoldedText(person.shown), kFoldedRole);
        name->setData(person.index, kRecordRole);
        const QString critical = CycleNames(person.critical).join(QStringLiteral(", "));
        const QString tomorrow = CycleNames(person.criticalTomorrow).join(QStringLiteral(", "));
        m_model->appendRow({
            name,
            TextItem(DateText(COleDateTime::FromQDate(person.birth)), person.birth),
            ValueItem(person.values.intellectual, StudyYear::Curve::Intellectuel),
            ValueItem(person.values.sentimental, StudyYear::Curve::Sentimental),
            ValueItem(person.values.physical, StudyYear::Curve::Physique),
            ValueItem(person.values.average, StudyYear::Curve::Moyenne),
            TextItem(critical, critical),
            TextItem(tomorrow, tomorrow),
        });
    }
    // The rows are searched through the proxy, which has already sorted and filtered the new rows.
    // A person hidden by the filter is not selected again.
    for (int row = 0; row < m_sorted->rowCount(); ++row) {
        if (m_sorted->index(row, Name).data(kRecordRole).toInt() == chosen)
            m_table->setCurrentIndex(m_sorted->index(row, Name));
    }
    // Compared with the clock's date rather than m_today, so the button is disabled only on the
    // actual current day.
    m_backToToday->setEnabled(day != QDate::currentDate());
    ShowFound();
}

void TodayWindow::ShowFound()
{
    const int shown = m_sorted->rowCount();
    QString found;
    // An empty names list gets its own message, whatever the filter holds.
    if (m_shown.count == 0)
        found = QStringLiteral("Aucune personne enregistrée : ajoutez-en par Options > Gestion des "
                               "Noms.");
    else if (m_filter->text().isEmpty())
        found =
            shown == 1 ? QStringLiteral("1 personne") : QStringLiteral("%1 personnes").arg(shown);
    else if (shown == 0)
        found = QStringLiteral("Aucune personne ne correspond.");
    else
        found = shown == 1 ? QStringLiteral("1 personne correspond.")
                           : QStringLiteral("%1 personnes correspondent.").arg(shown);
    m_found->setText(found);
    m_found->setAccessibleName(found);
    // Opening needs at least one visible row, since OpenCurrent falls back to the first.
    m_open->setEnabled(shown > 0);
}

void TodayWindow::OpenCurrent()
{
    // With no current row, the first visible row is opened.
    QModelIndex current = m_table->currentIndex();
    if (!current.isValid() && m_sorted->rowCount() > 0)
        current = m_sorted->index(0, Name);
    if (!current.isValid())
        return;
    const int record = current.siblingAtColumn(Name).data(kRecordRole).toInt();
    // The stored index is checked against m_shown.count before use, so an index outside the list
    // emits nothing.
    if (record >= 0 && record < m_shown.count)
        Q_EMIT openAsked(m_shown.records[size_t(record)], Day());
}
