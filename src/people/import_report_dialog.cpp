/*
 * Shows the import report in a modal dialog. The text from ReportText sits in a read-only,
 * unwrapped editor sized to it, with a single default OK button, and the dialog is fitted to the
 * screen before it runs.
 */
#include "people/import_report_dialog.h"

#include "framework/screen_fit.h"
#include "people/person_import.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

void ShowImportReport(QWidget *parent, const ImportReport &report)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Importer des personnes"));
    auto *layout = new QVBoxLayout(&dialog);
    const QString shown = ReportText(report);
    auto *text = new QPlainTextEdit(shown, &dialog);
    text->setObjectName(QStringLiteral("report"));
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    const QFontMetrics metrics(text->font());
    // Height follows the line count up to 20 lines: a 5-line report asks for 5 line spacings, a
    // 40-line one for 20. Width is 64 average characters.
    const int lines = std::min<int>(int(shown.count(u'\n')) + 1, 20);
    text->setMinimumSize(metrics.averageCharWidth() * 64, metrics.lineSpacing() * lines);
    layout->addWidget(text);
    auto *buttons = new QDialogButtonBox(&dialog);
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(buttons);
    ok->setFocus();
    dialog.adjustSize();
    FitInScreen(dialog);
    dialog.exec();
}
