/*
 * Asks for an export file through a file dialog that offers only the formats a predicate allows,
 * then hands the chosen path and format to a writer. ExportFileDialog completes a name typed
 * without a known, allowed extension with the suffix of the chosen filter. When that completion
 * changes the name, it asks before replacing an existing file. ExportThroughDialog connects the
 * dialog to a writer and reports the writer's error. The two public entry points differ only in
 * their predicate and writer.
 */
#include "dialogs/export_dialog.h"

#include "charts/study_export.h"
#include "framework/doc_template.h"
#include "framework/document.h"
#include "framework/message_box.h"
#include "studies/study_days.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>

namespace {

// The path and format decided together, so the writer never has to guess the format from the name.
struct Target
{
    QString path;
    ExportFormat format;
};

// The file dialog of the export: it knows the file that will really be written, the extension
// added, and asks before replacing that one.
class ExportFileDialog : public QFileDialog
{
public:
    using Allowed = std::function<bool(ExportFormat)>;

    ExportFileDialog(QWidget *parent, const CDocument &study, const QString &folder,
                     Allowed allowed)
        : QFileDialog(parent, QStringLiteral("Exporter")), m_allowed(std::move(allowed))
    {
        // m_offered and m_filters are filled together, so a filter's index in m_filters is its
        // format's index in m_offered.
        for (const ExportFormatInfo &info : ExportFormats()) {
            if (!m_allowed(info.format))
                continue;
            m_offered.append(info);
            m_filters.append(QStringLiteral("%1 (*.%2)").arg(info.filterName, info.suffix));
        }
        setAcceptMode(QFileDialog::AcceptSave);
        setNameFilters(m_filters);
        setDirectory(folder);
        // The proposed name takes the first offered suffix, so at least one format must be
        // allowed.
        selectFile(StudyBaseName(study) + u'.' + m_offered.constFirst().suffix);
    }

    // The chosen name; one typed without a known extension takes the one of the chosen filter.
    Target Chosen() const
    {
        // A name keeps its extension only when ExportFormatOf finds a format that is also allowed.
        // Otherwise the chosen filter's suffix is appended, so a year exported as "a.ics" becomes
        // "a.ics." plus that suffix. When no filter matches, indexOf gives -1, which is clamped to
        // the first offered format.
        QString path = selectedFiles().value(0);
        const std::optional<ExportFormat> format = ExportFormatOf(path);
        if (format && m_allowed(*format))
            return {path, *format};
        const ExportFormatInfo &info =
            m_offered.at(std::max(qsizetype(0), m_filters.indexOf(selectedNameFilter())));
        return {path + u'.' + info.suffix, info.format};
    }

    // QFileDialog asks about the name as typed. This adds the same question for the completed
    // name, which differs from what the user typed. Answering No returns without closing, so the
    // user can choose another name.
    void accept() override
    {
        const QString typed = selectedFiles().value(0);
        const QString target = Chosen().path;
        // The dialog asks itself about the name as typed, in its own words; the same words for
        // the name that the extension completes.
        if (!typed.isEmpty() && target != typed && QFileInfo::exists(target)) {
            const QString question =
                QCoreApplication::translate("QFileDialog",
                                            "%1 already exists.\nDo you want to replace it?")
                    .arg(QFileInfo(target).fileName());
            if (messages::Show(this, QMessageBox::Warning, question,
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) != QMessageBox::Yes)
                return;
        }
        QFileDialog::accept();
    }

private:
    Allowed m_allowed;
    QList<ExportFormatInfo> m_offered;
    QStringList m_filters;
};

// The file dialog on the formats allowed, then write; a failure told in a message box.
QString ExportThroughDialog(QWidget *parent, const CDocument &study, const QString &folder,
                            const ExportFileDialog::Allowed &allowed,
                            const std::function<ExportResult(const Target &)> &write)
{
    // Returns the written path, or an empty text when the dialog is cancelled or the writer
    // reports an error.
    ExportFileDialog dialog(parent, study, folder, allowed);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const Target target = dialog.Chosen();
    const ExportResult result = write(target);
    if (!result.error.isEmpty()) {
        messages::Show(parent, QMessageBox::Warning, result.error);
        return {};
    }
    return target.path;
}

} // namespace

// The extension is removed without regard to case, so "exemple.BIO" gives "exemple". Both slashes
// and backslashes become dashes, so "A/B\C" gives "A-B-C".
QString StudyBaseName(const CDocument &study)
{
    QString title = study.GetTitle();
    const CDocTemplate *docTemplate = study.GetDocTemplate();
    const QString extension =
        docTemplate ? docTemplate->GetDocString(CDocTemplate::filterExt) : QString();
    if (!extension.isEmpty() && title.endsWith(extension, Qt::CaseInsensitive))
        title.chop(extension.size());
    return title.replace(u'/', u'-').replace(u'\\', u'-');
}

QString ExportWithDialog(QWidget *parent, CDocument &study, const QString &folder)
{
    // The study decides its formats through ExportAllowed, and the writer exports the kPageSpan
    // days of StudyDays.
    return ExportThroughDialog(
        parent, study, folder,
        [&study](ExportFormat format) { return ExportAllowed(study, format); },
        [&study](const Target &target) {
            return ExportStudy(study, target.format, target.path, StudyDays::kPageSpan);
        });
}

QString ExportYearWithDialog(QWidget *parent, const CDocument &study, const QString &folder,
                             StudyYear::Curve curve)
{
    // The year offers every format except Ics. The curve is captured by value, so the writer uses
    // the curve passed in.
    return ExportThroughDialog(
        parent, study, folder, [](ExportFormat format) { return format != ExportFormat::Ics; },
        [&study, curve](const Target &target) {
            return ExportYear(study, target.format, target.path, curve);
        });
}
