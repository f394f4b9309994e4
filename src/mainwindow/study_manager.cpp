/*
 * Owns the open studies and their MDI windows. Studies are adopted from templates, files or
 * recovery copies, and each study gets a window from the view factory; windows are tracked until
 * they are destroyed. FrameGone is where a study is dropped: once no window shows it, it leaves
 * the lists, is no longer watched for recovery copies and is deleted later. Closing runs through
 * CanCloseFrame, which asks about unsaved changes only for a study's last window, unless the study
 * is in m_closing, the list of studies whose closing was already agreed. activeChanged is emitted
 * on window activation, window state changes, title changes and windows going away.
 */
#include "mainwindow/study_manager.h"

#include "charts/groupe_page.h"
#include "charts/groupe_view.h"
#include "dialogs/export_dialog.h"
#include "framework/doc_template.h"
#include "framework/document.h"
#include "framework/file_messages.h"
#include "framework/message_box.h"
#include "framework/scroll_view.h"
#include "mainwindow/app_icons.h"
#include "mainwindow/child_frame.h"
#include "persistence/background_copies.h"
#include "persistence/recent_files.h"
#include "persistence/recovery_copies.h"
#include "persistence/recovery_session.h"
#include "studies/affinite_doc.h"
#include "studies/biorythme_doc.h"
#include "studies/groupe_doc.h"
#include "studies/study_days.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QMdiArea>
#include <QTimer>

namespace {

// canonicalFilePath resolves links and dots but is empty for a file that does not exist, so the
// absolute path is used then; two spellings of one existing file compare equal.
QString CanonicalPath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// The study type's assistant image stands for the type in the window's corner.
QIcon StudyIcon(int resourceId)
{
    // Any resource id not listed here gets the affinite image.
    switch (resourceId) {
    case 129:
        return ToolIcon(QStringLiteral("wizard_biorythme"));
    case 130:
        return ToolIcon(QStringLiteral("wizard_compatibilite"));
    case 132:
        return ToolIcon(QStringLiteral("wizard_groupe"));
    default:
        return ToolIcon(QStringLiteral("wizard_affinite"));
    }
}

} // namespace

StudyManager::StudyManager(QMdiArea &area, RecentFiles &recent, ViewFactory views, QObject *parent)
    : QObject(parent), m_area(area), m_recent(recent), m_views(std::move(views)),
      m_session(std::make_unique<recovery::Session>()),
      m_copies(std::make_unique<recovery::BackgroundCopies>(*m_session))
{
    // The area's activation changes, including to no window, are relayed as activeChanged.
    connect(&m_area, &QMdiArea::subWindowActivated, this, &StudyManager::activeChanged);
}

StudyManager::~StudyManager()
{
    // The windows go with the area; the studies must not outlive the views that read them.
    for (CChildFrame *frame : std::as_const(m_frames))
        disconnect(frame, nullptr, this, nullptr);
    // The frames were disconnected above, so deleting them does not call FrameGone, which would
    // change m_frames and m_documents while these loops run.
    qDeleteAll(m_frames);
    qDeleteAll(m_documents);
}

void StudyManager::AddTemplate(std::unique_ptr<CDocTemplate> docTemplate)
{
    m_templates.push_back(std::move(docTemplate));
}

// The match is exact; when two templates share a doc name, the first registered one wins.
CDocTemplate *StudyManager::FindTemplate(const QString &docName) const
{
    for (const auto &docTemplate : m_templates) {
        if (docTemplate->GetDocString(CDocTemplate::docName) == docName)
            return docTemplate.get();
    }
    return nullptr;
}

// The first template whose extension ends the path, compared case-insensitively, wins; templates
// with no extension are skipped.
CDocTemplate *StudyManager::TemplateOfFile(const QString &path) const
{
    for (const auto &docTemplate : m_templates) {
        const QString extension = docTemplate->GetDocString(CDocTemplate::filterExt);
        if (!extension.isEmpty() && path.endsWith(extension, Qt::CaseInsensitive))
            return docTemplate.get();
    }
    return nullptr;
}

QString StudyManager::OpenFilter() const
{
    // Every study type at once comes first, then each type's own, then all files.
    QStringList patterns;
    QStringList filters;
    for (const auto &docTemplate : m_templates) {
        // With two templates of extensions A and B, the first filter reads "Toutes les études (*A
        // *B)".
        patterns << u'*' + docTemplate->GetDocString(CDocTemplate::filterExt);
        filters << docTemplate->GetDocString(CDocTemplate::filterName);
    }
    filters.prepend(QStringLiteral("Toutes les études (%1)").arg(patterns.join(u' ')));
    filters << QStringLiteral("Tous les fichiers (*)");
    return filters.join(QStringLiteral(";;"));
}

bool StudyManager::NewStudy(CDocTemplate &docTemplate)
{
    // A null document means that creation was cancelled, and nothing is adopted.
    std::unique_ptr<CDocument> document = docTemplate.CreateNewDocument();
    if (!document)
        return false;
    AdoptDocument(std::move(document));
    return true;
}

CDocument *StudyManager::OpenDocumentOf(const QString &path) const
{
    const QString canonical = CanonicalPath(path);
    for (CDocument *open : m_documents) {
        // An unsaved study has no path and never matches; both sides are canonicalized, so
        // different spellings of one file match.
        if (!open->GetPathName().isEmpty() && CanonicalPath(open->GetPathName()) == canonical)
            return open;
    }
    return nullptr;
}

void StudyManager::BringForward(CDocument &document)
{
    if (const QList<CChildFrame *> frames = FramesOf(document); !frames.isEmpty())
        m_area.setActiveSubWindow(frames.first());
}

CDocument *StudyManager::OpenFile(const QString &path)
{
    QString error;
    CDocument *opened = OpenFileQuietly(path, error);
    if (!opened)
        messages::Show(MessageParent(), QMessageBox::Warning, error);
    return opened;
}

CDocument *StudyManager::OpenFileQuietly(const QString &path, QString &error)
{
    // A file that is already open is not read again: its study comes forward and is returned, with
    // error left untouched.
    if (CDocument *open = OpenDocumentOf(path)) {
        BringForward(*open);
        return open;
    }
    const QString canonical = CanonicalPath(path);
    // The study type is chosen from the file's extension alone.
    CDocTemplate *docTemplate = TemplateOfFile(path);
    if (!docTemplate) {
        error = file_messages::OpenFailed();
        return nullptr;
    }
    std::unique_ptr<CDocument> document = docTemplate->CreateEmptyDocument();
    // ReadFile reports failure with a non-empty message; on failure the unique_ptr deletes the
    // half-read study.
    error = document->ReadFile(canonical);
    if (!error.isEmpty())
        return nullptr;
    // Only a successful open enters the recent list and moves the dialog folder.
    m_recent.Add(canonical);
    m_lastFolder = QFileInfo(canonical).absolutePath();
    CDocument *opened = document.get();
    AdoptDocument(std::move(document));
    return opened;
}

bool StudyManager::Save(CDocument &document)
{
    // A study that was never saved has no path, so Save turns into SaveAs.
    if (document.GetPathName().isEmpty())
        return SaveAs(document);
    if (!document.OnSaveDocument(document.GetPathName(), MessageParent()))
        return false;
    m_recent.Add(document.GetPathName());
    return true;
}

bool StudyManager::SaveAs(CDocument &document)
{
    const CDocTemplate *docTemplate = document.GetDocTemplate();
    const QString extension =
        docTemplate ? docTemplate->GetDocString(CDocTemplate::filterExt) : QString();
    const QString filter =
        docTemplate ? docTemplate->GetDocString(CDocTemplate::filterName) : QString();
    QString proposed = document.GetPathName();
    // For a new study, the proposed name is its base name plus the type's extension, placed in the
    // dialog folder.
    if (proposed.isEmpty())
        proposed = QDir(DialogFolder()).filePath(StudyBaseName(document) + extension);
    QString path = QFileDialog::getSaveFileName(MessageParent(), QStringLiteral("Enregistrer sous"),
                                                proposed, filter);
    if (path.isEmpty())
        return false;
    // The study reopens by its extension, so a name typed without it gets it.
    if (!extension.isEmpty() && !path.endsWith(extension, Qt::CaseInsensitive))
        path += extension;
    // The path is stored absolute, so OpenDocumentOf and the recent list compare it like any
    // other.
    path = QFileInfo(path).absoluteFilePath();
    if (!document.OnSaveDocument(path, MessageParent()))
        return false;
    m_recent.Add(path);
    m_lastFolder = QFileInfo(path).absolutePath();
    return true;
}

bool StudyManager::SaveModified(CDocument &document)
{
    // An unmodified study may close without a question.
    if (!document.IsModified())
        return true;
    const QMessageBox::StandardButton answer = messages::Show(
        MessageParent(), QMessageBox::Warning,
        QStringLiteral("Enregistrer les modifications apportées à %1 ?").arg(document.GetTitle()),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    switch (answer) {
    case QMessageBox::Yes:
        return Save(document);
    case QMessageBox::No:
        return true;
    // Cancel and any other answer keep the study open.
    default:
        return false;
    }
}

bool StudyManager::CloseStudy(CDocument &document)
{
    if (!SaveModified(document))
        return false;
    // While the study is in m_closing, CanCloseFrame lets every one of its windows close without
    // asking again. The entry is removed afterwards whether or not the windows closed.
    m_closing << &document;
    for (CChildFrame *frame : FramesOf(document))
        frame->close();
    m_closing.removeAll(&document);
    return true;
}

bool StudyManager::CloseAll()
{
    // Every modified study is asked about before any window closes. A Cancel part way leaves every
    // study open, though studies saved before it stay saved.
    for (CDocument *document : std::as_const(m_documents)) {
        if (!SaveModified(*document))
            return false;
    }
    return CloseAllFrames();
}

bool StudyManager::CloseAllKeepingCopies()
{
    // Copies that could be written stay beside the earlier ones of the studies left open: a
    // kill from now on still finds them.
    if (!KeepCopiesNow())
        return false;
    // Their changes are safe in the copies, which stay for the next start: nothing is lost when
    // they close.
    for (CDocument *document : std::as_const(m_documents)) {
        // With the flag cleared, the study is no longer reported as modified while its windows
        // close.
        m_copies->Unwatch(*document, true);
        document->SetModifiedFlag(false);
    }
    CloseAllFrames();
    return true;
}

bool StudyManager::KeepCopiesNow()
{
    return m_copies->KeepNow(m_documents);
}

bool StudyManager::RestoreCopy(const recovery::Copy &copy)
{
    // The copy of a study that was never saved has no path and so never matches an open study.
    CDocument *open = copy.pathName.isEmpty() ? nullptr : OpenDocumentOf(copy.pathName);
    if (open && open->IsModified()) {
        // Its own changes are not to be overwritten either: the copy waits.
        BringForward(*open);
        return false;
    }
    // The copy file's own extension picks the type; a copy with no matching type is not opened.
    CDocTemplate *docTemplate = TemplateOfFile(copy.file);
    std::unique_ptr<CDocument> document =
        docTemplate ? docTemplate->OpenDocumentFile(copy.file, MessageParent()) : nullptr;
    if (!document)
        return false;
    // The study takes the path it was saved to, not the copy's, so a later Save writes that file.
    document->SetPathName(copy.pathName);
    // A study that was never saved gets a fresh untitled name from its type.
    if (copy.pathName.isEmpty())
        document->SetTitle(docTemplate->TakeUntitledTitle());
    document->SetModifiedFlag(true);
    // The same file opened from the command line, unchanged: the copy, newer, takes its place,
    // so that the study is not open twice.
    if (open)
        CloseStudy(*open);
    CDocument *restored = document.get();
    AdoptDocument(std::move(document));
    // This program's own copy, before the one it came from is forgotten.
    m_copies->KeepNow({restored});
    return true;
}

bool StudyManager::CloseAllFrames()
{
    // Every study is marked as agreed first, so no window asks about changes.
    for (const CDocument *document : std::as_const(m_documents))
        m_closing << document;
    bool closed = true;
    // The loop runs over a copy because each destroyed frame removes itself from m_frames. closed
    // stays false once any window refuses, yet every remaining window is still asked to close.
    for (CChildFrame *frame : QList<CChildFrame *>(m_frames))
        closed = frame->close() && closed;
    m_closing.clear();
    return closed;
}

CChildFrame *StudyManager::NewWindow(CDocument &document)
{
    return NewWindow(document, nullptr);
}

// A null view makes AddFrame use the factory's view for the study.
CChildFrame *StudyManager::NewWindow(CDocument &document, CScrollView *view)
{
    CChildFrame *frame = AddFrame(document, view);
    frame->show();
    m_area.setActiveSubWindow(frame);
    return frame;
}

void StudyManager::Activate(CChildFrame &frame)
{
    m_area.setActiveSubWindow(&frame);
}

CChildFrame *StudyManager::ActiveFrame() const
{
    // Null when the area has no current window, or when that window is not a CChildFrame.
    return qobject_cast<CChildFrame *>(m_area.currentSubWindow());
}

CDocument *StudyManager::ActiveDocument() const
{
    const CChildFrame *frame = ActiveFrame();
    return frame ? &frame->Document() : nullptr;
}

QList<CChildFrame *> StudyManager::FramesOf(const CDocument &document) const
{
    QList<CChildFrame *> frames;
    for (CChildFrame *frame : m_frames) {
        if (&frame->Document() == &document)
            frames << frame;
    }
    return frames;
}

bool StudyManager::CanCloseFrame(CChildFrame &frame)
{
    CDocument &document = frame.Document();
    // A study with another window left, or one whose closing was already agreed, lets this window
    // close without a question; only its last window asks about changes.
    if (m_closing.contains(&document) || FramesOf(document).size() > 1)
        return true;
    return SaveModified(document);
}

QString StudyManager::DialogFolder() const
{
    // The active study's own folder comes first, then the last folder opened from or saved to,
    // then the process's current directory.
    if (const CDocument *document = ActiveDocument();
        document && !document->GetPathName().isEmpty())
        return QFileInfo(document->GetPathName()).absolutePath();
    return m_lastFolder.isEmpty() ? QDir::currentPath() : m_lastFolder;
}

void StudyManager::AdoptDocument(std::unique_ptr<CDocument> document)
{
    // The study is parented to the manager and listed here; from this point FrameGone is what
    // deletes it.
    CDocument *adopted = document.release();
    adopted->setParent(this);
    m_documents << adopted;
    m_copies->Watch(*adopted);
    // A new title renames every window of the study and is reported as an active change, so the
    // main title follows it.
    connect(adopted, &CDocument::titleChanged, this, [this, adopted]() {
        RetitleFrames(*adopted);
        Q_EMIT activeChanged();
    });
    CChildFrame *frame = AddFrame(*adopted);
    frame->show();
    m_area.setActiveSubWindow(frame);
}

CChildFrame *StudyManager::AddFrame(CDocument &document, CScrollView *view)
{
    // The factory may return null, and the frame is then made without a view; the later checks on
    // view allow for this.
    if (!view)
        view = m_views(document);
    auto *frame = new CChildFrame(document, view);
    // The frame asks the manager before it closes, which is how CanCloseFrame is reached.
    frame->SetCloseCheck([this](CChildFrame &closing) { return CanCloseFrame(closing); });
    m_area.addSubWindow(frame);
    m_frames << frame;
    // The captured pointer is only compared in FrameGone, never dereferenced after destruction.
    connect(frame, &QObject::destroyed, this, [this, frame]() { FrameGone(frame); });
    connect(frame, &QMdiSubWindow::windowStateChanged, this, &StudyManager::activeChanged);
    // The new frame is already in m_frames, so it is counted when the windows are numbered.
    RetitleFrames(document);
    if (view)
        connect(view, &CScrollView::titleChanged, this,
                [this, &document] { RetitleFrames(document); });
    if (const CDocTemplate *docTemplate = document.GetDocTemplate())
        frame->setWindowIcon(StudyIcon(docTemplate->GetResourceId()));
    // OnInitialUpdate runs once the frame exists and is titled, before the frame is placed.
    if (view)
        view->OnInitialUpdate();
    if (auto *group = qobject_cast<CGroupeView *>(view))
        connect(group, &CGroupeView::pairChosen, this, [this, &document](int member1, int member2) {
            // A pair chosen in a group's grid opens as its own Affinité study.
            OpenGroupPair(*static_cast<CGroupeDoc *>(&document), member1, member2);
        });
    // PlaceIn needs the area's size. While the area is hidden, placing waits for the next turn of
    // the event loop, tied to the frame so it is dropped if the frame goes first.
    if (m_area.isVisible()) {
        frame->PlaceIn(m_area);
    } else {
        // A study named on the command line opens before the main window has its size.
        QTimer::singleShot(0, frame, [this, frame]() { frame->PlaceIn(m_area); });
    }
    return frame;
}

void StudyManager::OpenGroupPair(const CGroupeDoc &group, int member1, int member2)
{
    // Without a template of that name, nothing opens.
    CDocTemplate *docTemplate = FindTemplate(QStringLiteral("Affinité"));
    if (!docTemplate)
        return;
    const GroupMember &first = group.members.at(member1);
    const GroupMember &second = group.members.at(member2);
    // Named after its two persons, as the user reads the pair in the grid.
    const QString named =
        MemberName(group, member1) + QStringLiteral(" et ") + MemberName(group, member2);
    // The pair asked again, still as the grid gave it: its window comes forward.
    const std::optional<QString> title = FreeTitle(named, [&](const CDocument &same) {
        // The same pair means the same names and birth dates in the same order, so the swapped
        // pair counts as another study.
        const auto *pair = qobject_cast<const COndarisDoc3 *>(&same);
        return pair && pair->name1 == first.name && pair->name2 == second.name &&
               pair->birthDate1.m_dt == first.birthDate.m_dt &&
               pair->birthDate2.m_dt == second.birthDate.m_dt;
    });
    if (!title)
        return;
    std::unique_ptr<CDocument> document = docTemplate->CreateEmptyDocument();
    auto *affinite = static_cast<COndarisDoc3 *>(document.get());
    affinite->SetPersons(PersonRecord{first.name, first.birthDate},
                         PersonRecord{second.name, second.birthDate});
    // A new study, never saved; nothing in it is the user's own work until the user edits it,
    // so it closes without a question.
    affinite->SetTitle(*title);
    affinite->SetModifiedFlag(false);
    AdoptDocument(std::move(document));
}

void StudyManager::OpenPersonDay(const PersonRecord &person, const QDate &day)
{
    CDocTemplate *docTemplate = FindTemplate(QStringLiteral("Biorythme"));
    if (!docTemplate)
        return;
    const COleDateTime start = COleDateTime::FromQDate(day);
    // A person with no name gives a title starting with "Anonyme", followed by a dash and the day.
    const QString named = (person.name.isEmpty() ? QStringLiteral("Anonyme") : person.name) +
                          QStringLiteral(" – ") + MessageDate(day);
    const std::optional<QString> title = FreeTitle(named, [&](const CDocument &same) {
        const auto *bio = qobject_cast<const COndarisDoc *>(&same);
        // Only the same person with the same start day counts as the study asked for again; the
        // stored name is compared, not the title.
        return bio && bio->name == person.name && bio->birthDate.m_dt == person.birthDate.m_dt &&
               bio->startDay == DayNumber(start);
    });
    if (!title)
        return;
    std::unique_ptr<CDocument> document = docTemplate->CreateEmptyDocument();
    auto *biorythme = static_cast<COndarisDoc *>(document.get());
    biorythme->SetPersonAndStart(person, start);
    biorythme->SetTitle(*title);
    biorythme->SetModifiedFlag(false);
    AdoptDocument(std::move(document));
}

std::optional<QString> StudyManager::FreeTitle(const QString &named,
                                               const std::function<bool(const CDocument &)> &same)
{
    QString title = named;
    // Titles are tried as named, then with " (2)", " (3)" and so on. For "Ana", with unsaved
    // studies "Ana" and "Ana (2)" open that are not the one asked for, "Ana (3)" is returned.
    for (int n = 2;; ++n) {
        CDocument *found = nullptr;
        for (CDocument *open : std::as_const(m_documents)) {
            // Only studies with no path are compared; when several share the title, the last one
            // listed is the one checked.
            if (open->GetPathName().isEmpty() && open->GetTitle() == title)
                found = open;
        }
        if (!found)
            return title;
        // A modified match counts as a different study, so the user's edits are never handed back
        // for a fresh request.
        if (!found->IsModified() && same(*found)) {
            BringForward(*found);
            return std::nullopt;
        }
        title = named + QStringLiteral(" (%1)").arg(n);
    }
}

void StudyManager::FrameGone(CChildFrame *frame)
{
    // The destroyed frame leaves the list first, so FramesOf no longer counts it.
    m_frames.removeAll(frame);
    // The loop runs over a copy, so studies can be removed from m_documents inside it; studies
    // that still have windows are retitled, which renumbers the windows left.
    for (CDocument *document : QList<CDocument *>(m_documents)) {
        if (!FramesOf(*document).isEmpty()) {
            RetitleFrames(*document);
            continue;
        }
        m_documents.removeAll(document);
        m_closing.removeAll(document);
        m_copies->Unwatch(*document, false);
        // This runs from a destroyed signal, so the study is deleted later rather than at once.
        document->deleteLater();
    }
    Q_EMIT activeChanged();
}

void StudyManager::RetitleFrames(const CDocument &document)
{
    // Each window says what it shows of the study; windows that show the same are numbered.
    const QList<CChildFrame *> frames = FramesOf(document);
    QStringList titles;
    for (const CChildFrame *frame : frames)
        titles << (frame->View() ? frame->View()->WindowTitle(document.GetTitle())
                                 : document.GetTitle());
    // A title shared by several windows gets its rank among them: two windows titled "T" become
    // "T:1" and "T:2", while a lone "T" stays as it is.
    for (qsizetype i = 0; i < frames.size(); ++i) {
        QString title = titles.at(i);
        if (titles.count(title) > 1)
            title += QStringLiteral(":%1").arg(titles.first(i + 1).count(title));
        frames.at(i)->setWindowTitle(title);
    }
}

QWidget *StudyManager::MessageParent() const
{
    // Messages and file dialogs attach to the top-level window that holds the area.
    return m_area.window();
}
