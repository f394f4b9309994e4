/*
 * A search line edit tied to a name box: each text change both filters the box and rewrites a
 * status label, and the arrow, Enter and Escape keys drive the box's choice instead of editing.
 * AddFindShortcut sends Ctrl+F to one of several such fields.
 */
#include "people/name_filter_field.h"

#include "people/name_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <algorithm>

NameFilterField::NameFilterField(NameBox *box, QWidget *parent)
    : QLineEdit(parent), m_box(box), m_found(new QLabel(parent))
{
    setPlaceholderText(QStringLiteral("Rechercher (Ctrl+F)"));
    setClearButtonEnabled(true);
    m_found->setObjectName(QStringLiteral("found"));
    // One line kept for it, empty or not: the dialog does not change size as the user types.
    m_found->setMinimumHeight(m_found->fontMetrics().height());
    m_found->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // This connection is made before the one below, so ShowFound reads the box's count after the
    // filter has been applied.
    connect(this, &QLineEdit::textChanged, box, &NameBox::SetFilter);
    connect(this, &QLineEdit::textChanged, this, &NameFilterField::ShowFound);
}

void NameFilterField::ShowFound()
{
    // Starting from the application palette each time undoes the tint left by an earlier empty
    // result.
    QPalette palette = QApplication::palette(this);
    const int kept = m_box->count();
    QString found;
    if (text().isEmpty()) {
        found.clear();
    } else if (kept == 0) {
        found = QStringLiteral("Aucune personne ne correspond.");
        palette.setColor(QPalette::Base, QColor(255, 228, 228));
    } else {
        QStringList names;
        // At most three names are listed; five kept gives "5 personnes : A, B, C, …".
        for (int i = 0; i < std::min(kept, 3); ++i)
            names << m_box->itemText(i);
        found = (kept == 1 ? QStringLiteral("1 personne : ")
                           : QStringLiteral("%1 personnes : ").arg(kept)) +
                names.join(QStringLiteral(", ")) + (kept > 3 ? QStringLiteral(", …") : QString());
    }
    setPalette(palette);
    // The Down-arrow hint is added only when at least one name is kept.
    m_found->setToolTip(found.isEmpty() || kept == 0
                            ? found
                            : found + QStringLiteral("\nFlèche bas : choisir la suivante."));
    m_found->setAccessibleName(found);
    // The text is elided to the label's current width, at least 1 pixel; the Ignored horizontal
    // policy keeps long text from widening the dialog.
    m_found->setText(
        m_found->fontMetrics().elidedText(found, Qt::ElideRight, std::max(m_found->width(), 1)));
}

void NameFilterField::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Down:
        m_box->ChooseKept(1);
        return;
    case Qt::Key_Up:
        m_box->ChooseKept(-1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter here picks a name; it must not confirm the dialog.
        if (m_box->ChosenIndex() < 0)
            m_box->ChooseKept(1);
        m_box->setFocus(Qt::ShortcutFocusReason);
        return;
    case Qt::Key_Escape:
        // With text present, Escape only clears it; on an empty field, Escape is passed on so the
        // dialog can close.
        if (!text().isEmpty()) {
            clear();
            return;
        }
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

void AddFindShortcut(QWidget *dialog, const QList<NameFilterField *> &fields)
{
    auto *find = new QShortcut(QKeySequence::Find, dialog);
    QObject::connect(find, &QShortcut::activated, dialog, [fields] {
        NameFilterField *target = nullptr;
        const QWidget *focus = QApplication::focusWidget();
        for (NameFilterField *field : fields) {
            if (!field->isVisible())
                continue;
            // The first visible field is the default; a later visible field replaces it when its
            // parent contains the focused widget.
            if (!target || (focus && field->parentWidget()->isAncestorOf(focus)))
                target = field;
        }
        if (target) {
            target->setFocus(Qt::ShortcutFocusReason);
            target->selectAll();
        }
    });
}
