#pragma once

#include <QLineEdit>

class NameBox;
class QLabel;

// The search field of a name box: the box keeps the names that contain what is typed, accents
// and case ignored, and a line under the field tells how many and names the first (or that none
// does, the field then tinted). Down and Up choose the next and previous kept name as a pick
// from the list would; Enter chooses the first when none is, and hands the keyboard to the name
// box; Escape empties the field before it closes the dialog.
class NameFilterField : public QLineEdit
{
    Q_OBJECT

public:
    NameFilterField(NameBox *box, QWidget *parent);

    // The line that tells what the search finds, for the caller to lay out under the field.
    QLabel *Found() const { return m_found; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ShowFound();

    NameBox *m_box;
    QLabel *m_found;
};

// Ctrl+F in the dialog goes to the search field of the person whose fields have the keyboard,
// else to the first one shown.
void AddFindShortcut(QWidget *dialog, const QList<NameFilterField *> &fields);
