/*
 * Connects the main frame's command actions to the active study and keeps their enabled, checked
 * and text states in step with the active window. Each action looks up StudyManager's active frame
 * or document when it is triggered, so a command with no active window does nothing. Update runs
 * at construction and on every activeChanged. It refreshes the menus, the title and the enabled
 * commands, and it re-points two followers: the Average check follows the active curve chart, and
 * the undo and redo items follow the active study's undo stack. The last best-days query of each
 * study is remembered until that study is destroyed.
 */
#include "mainwindow/study_commands.h"

#include "charts/chart_view.h"
#include "charts/curve_chart_view.h"
#include "charts/year_view.h"
#include "dialogs/best_days_dialog.h"
#include "dialogs/export_dialog.h"
#include "framework/doc_template.h"
#include "framework/document.h"
#include "framework/message_box.h"
#include "framework/study_history.h"
#include "mainwindow/child_frame.h"
#include "mainwindow/command_ids.h"
#include "mainwindow/commands.h"
#include "mainwindow/main_frame.h"
#include "mainwindow/main_menus.h"
#include "mainwindow/menu_tables.h"
#include "mainwindow/study_manager.h"
#include "studies/study_days.h"

#include <QAction>
#include <QDate>
#include <QUndoStack>

namespace {

// Each of these helpers returns null for a null frame or for a view of another kind, so callers
// can pass ActiveFrame() to them directly.
ChartView *ChartOf(const CChildFrame *frame)
{
    return frame ? qobject_cast<ChartView *>(frame->View()) : nullptr;
}

CurveChartView *CurveChartOf(const CChildFrame *frame)
{
    return frame ? qobject_cast<CurveChartView *>(frame->View()) : nullptr;
}

YearView *YearViewOf(const CChildFrame *frame)
{
    return frame ? qobject_cast<YearView *>(frame->View()) : nullptr;
}

} // namespace

StudyCommands::StudyCommands(CMainFrame &frame, StudyManager &studies, QObject *parent)
    : QObject(parent), m_frame(frame), m_studies(studies)
{
    // Each action is connected once here; Update then sets its first state from whichever window
    // is active now.
    Connect();
    connect(&m_studies, &StudyManager::activeChanged, this, &StudyCommands::Update);
    Update();
}

void StudyCommands::Connect()
{
    const CommandSet &commands = m_frame.Commands();
    // Each connection keeps its own copy of act, captured by value, after Connect returns. The
    // active document or frame is looked up when the action fires, not when it is connected.
    const auto onDocument = [&](int id, auto act) {
        connect(commands.Action(id), &QAction::triggered, this, [this, act]() {
            if (CDocument *document = m_studies.ActiveDocument())
                act(*document);
        });
    };
    const auto onFrame = [&](int id, auto act) {
        connect(commands.Action(id), &QAction::triggered, this, [this, act]() {
            if (CChildFrame *frame = m_studies.ActiveFrame())
                act(*frame);
        });
    };
    onDocument(cmd::FileSave, [this](CDocument &document) { m_studies.Save(document); });
    onDocument(cmd::FileSaveAs, [this](CDocument &document) { m_studies.SaveAs(document); });
    onDocument(cmd::FileClose, [this](CDocument &document) { m_studies.CloseStudy(document); });
    onDocument(cmd::WindowNew, [this](CDocument &document) { m_studies.NewWindow(document); });
    onDocument(cmd::FileExport, [this](CDocument &document) {
        // A year window exports with its own curve; any other window goes through the plain export
        // dialog.
        if (const YearView *year = YearViewOf(m_studies.ActiveFrame()))
            ExportYearWithDialog(&m_frame, document, m_studies.DialogFolder(), year->Curve());
        else
            ExportWithDialog(&m_frame, document, m_studies.DialogFolder());
    });
    // An invalid QDate brings the year window forward or opens it, without moving its cursor.
    onDocument(cmd::YearView, [this](CDocument &document) { OpenYear(document, {}); });
    onDocument(cmd::BestDays, [this](CDocument &document) { OpenBestDays(document); });
    onDocument(cmd::Identification, [this](CDocument &document) {
        study_history::Record(document, EditName(cmd::Identification),
                              [&document] { document.OnEditPersons(); });
    });
    onDocument(cmd::StartDate, [this](CDocument &document) {
        // A study without a start date has nothing to edit here, and Update also keeps this action
        // disabled for it.
        if (document.HasStartDate())
            study_history::Record(document, EditName(cmd::StartDate),
                                  [&document] { document.OnEditStartDate(); });
    });
    onDocument(cmd::EditUndo, [](CDocument &document) { study_history::StackOf(document).undo(); });
    onDocument(cmd::EditRedo, [](CDocument &document) { study_history::StackOf(document).redo(); });
    onFrame(cmd::Print, [](CChildFrame &frame) { frame.View()->OnFilePrint(); });
    onFrame(cmd::PrintPreview, [](CChildFrame &frame) { frame.View()->OnFilePrintPreview(); });
    onFrame(cmd::Comments, [](CChildFrame &frame) {
        if (ChartView *view = ChartOf(&frame))
            view->OnComment();
    });
    // With no curve chart active, the check that triggering just toggled is put back off, so the
    // menu does not show an average that is not drawn.
    onFrame(cmd::Average, [this](CChildFrame &frame) {
        if (CurveChartView *view = CurveChartOf(&frame))
            view->OnAverage();
        else
            m_frame.Commands().Action(cmd::Average)->setChecked(false);
    });
}

void StudyCommands::OpenBestDays(CDocument &document)
{
    // This is the same start-date precondition that Update uses to enable the command.
    if (!document.HasStartDate())
        return;
    BestDaysDialog dialog(document, QDate::currentDate(), m_studies.DialogFolder(), &m_frame);
    // If this study was asked before, the dialog is filled with that query and chosen day.
    if (const auto asked = m_bestDaysAsked.constFind(&document); asked != m_bestDaysAsked.cend())
        dialog.SetQuery(asked->query, asked->chosen);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The destroyed connection is made only on the first ask, so a study never gets two removers.
    // Because the entry goes with the study, a later study at the same address starts blank.
    if (!m_bestDaysAsked.contains(&document))
        connect(&document, &QObject::destroyed, this,
                [this, study = &document] { m_bestDaysAsked.remove(study); });
    // The query is stored whether or not the dialog was accepted, so a cancelled dialog still
    // reopens as it was left.
    m_bestDaysAsked.insert(&document, {dialog.Query(), dialog.ChosenDate()});
    if (accepted && dialog.OpenedDate().isValid())
        OpenYear(document, dialog.OpenedDate());
}

void StudyCommands::OpenYear(CDocument &document, const QDate &day)
{
    YearView *view = nullptr;
    // The first window of the study that holds a year view is reused and activated; a new view and
    // window are made only when there is none.
    for (CChildFrame *frame : m_studies.FramesOf(document)) {
        if ((view = YearViewOf(frame))) {
            m_studies.Activate(*frame);
            break;
        }
    }
    if (!view) {
        view = CreateYearViewFor(&document);
        // If no year view can be made for this study, nothing opens.
        if (!view)
            return;
        m_studies.NewWindow(document, view);
    }
    if (!day.isValid())
        return;
    // DayText is empty for a day the view does not cover, so the user is told why instead of
    // seeing the cursor move.
    if (view->DayText(day).isEmpty()) {
        messages::Show(&m_frame, QMessageBox::Information,
                       QStringLiteral("Le %1 n'est pas dans l'année de l'étude, les douze mois à "
                                      "partir de sa date de départ : changez la date de départ "
                                      "pour le voir.")
                           .arg(MessageDate(day)));
        return;
    }
    view->MoveCursorTo(day);
}

void StudyCommands::Update()
{
    const CommandSet &commands = m_frame.Commands();
    const CChildFrame *frame = m_studies.ActiveFrame();
    // Document and template each become null when the item before them is null, and the menus then
    // fall back to menus::kNoStudy.
    const CDocument *document = frame ? &frame->Document() : nullptr;
    const CDocTemplate *docTemplate = document ? document->GetDocTemplate() : nullptr;

    m_frame.Menus().Show(docTemplate ? docTemplate->GetResourceId() : menus::kNoStudy);
    m_frame.SetStudyTitle(document ? document->GetTitle() : QString(),
                          frame && frame->isMaximized());

    // These commands need only some window; the ones set after the loop also need a start date or
    // a curve chart.
    for (const int id :
         {cmd::FileSave, cmd::FileSaveAs, cmd::FileClose, cmd::Print, cmd::PrintPreview,
          cmd::FileExport, cmd::Identification, cmd::Comments, cmd::WindowNew, cmd::WindowCascade,
          cmd::WindowTile, cmd::WindowArrange, cmd::NextPane, cmd::PreviousPane})
        commands.Action(id)->setEnabled(frame != nullptr);
    commands.Action(cmd::StartDate)->setEnabled(document && document->HasStartDate());
    commands.Action(cmd::YearView)->setEnabled(document && document->HasStartDate());
    commands.Action(cmd::BestDays)->setEnabled(document && document->HasStartDate());
    commands.Action(cmd::Average)->setEnabled(CurveChartOf(frame) != nullptr);
    // Both followers drop their previous connection first, so repeated Updates leave at most one
    // connection each.
    FollowActiveView();
    FollowHistory(m_studies.ActiveDocument());
}

QString StudyCommands::EditName(int id) const
{
    return study_history::EditName(m_frame.Commands().Action(id)->text());
}

void StudyCommands::FollowHistory(CDocument *document)
{
    // Disconnecting a default or already broken connection does nothing, so the first call does no
    // harm.
    disconnect(m_historyFollower);
    QAction *undo = m_frame.Commands().Action(cmd::EditUndo);
    QAction *redo = m_frame.Commands().Action(cmd::EditRedo);
    QUndoStack *stack = document ? &study_history::StackOf(*document) : nullptr;
    const auto show = [undo, redo, stack] {
        const bool canUndo = stack && stack->canUndo();
        const bool canRedo = stack && stack->canRedo();
        undo->setEnabled(canUndo);
        redo->setEnabled(canRedo);
        // The menu item names the edit it takes back: "Annuler Date de départ".
        undo->setText(canUndo ? QStringLiteral("&Annuler ") + stack->undoText()
                              : QStringLiteral("&Annuler"));
        redo->setText(canRedo ? QStringLiteral("&Rétablir ") + stack->redoText()
                              : QStringLiteral("&Rétablir"));
    };
    // show runs once for the current state and then on each indexChanged of this stack. Its
    // context is the undo action, so the connection also ends if that action goes.
    show();
    if (stack)
        m_historyFollower = connect(stack, &QUndoStack::indexChanged, undo, show);
}

void StudyCommands::FollowActiveView()
{
    QAction *average = m_frame.Commands().Action(cmd::Average);
    // The old view's link is cut before the new view is looked up, so a view that is no longer
    // active cannot move the check.
    disconnect(m_averageFollower);
    CurveChartView *view = CurveChartOf(m_studies.ActiveFrame());
    // The check is off when no curve chart is active; otherwise it starts from the view's flag and
    // then follows showAverageChanged.
    average->setChecked(view && view->showAverage);
    if (view)
        m_averageFollower =
            connect(view, &CurveChartView::showAverageChanged, average, &QAction::setChecked);
}
