#pragma once

#include "people/names_list.h"

#include <QDate>
#include <QWidget>

class DatePicker;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;
class QTimer;

// "Aujourd'hui": every registered person on one day (today unless another is chosen), a row
// each: the three values and their mean as the page reads them, shaded as the year view shades
// them, and the critical cycles of the day and of the next. Sorted by any column,
// filtered as the names dialog filters, a row opens that person's Biorythme from the day. It
// follows the names list while it is open, and the day as midnight passes.
class TodayWindow : public QWidget
{
    Q_OBJECT
public:
    // names is the application's list, which outlives the window.
    TodayWindow(const NamesList &names, QWidget *parent);

    QDate Day() const;
    void SetDay(const QDate &day);
    QTableView *Table() const { return m_table; }
    // Reads the list again when it has changed since the rows were made.
    void FollowNames();
    // What the day's change does at midnight: a window on today goes on to the new today.
    void DayPassed(const QDate &today);

Q_SIGNALS:
    // The person's Biorythme from the day, as a new study.
    void openAsked(const PersonRecord &person, const QDate &day);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void Fill();
    void ShowFound();
    void OpenCurrent();

    const NamesList &m_names;
    NamesList m_shown; // the list as the rows show it
    QDate m_today;     // the day that "today" was when last looked at
    DatePicker *m_day;
    QPushButton *m_backToToday;
    QLineEdit *m_filter;
    QLabel *m_found;
    QStandardItemModel *m_model;
    QSortFilterProxyModel *m_sorted;
    QTableView *m_table;
    QPushButton *m_open;
    QTimer *m_namesCheck;
    QTimer *m_midnight;
    bool m_placed = false;
};
