/*
 * A one-person biorhythm study document. It gathers the person and the start date through wizard
 * steps or from a file, and keeps the derived text and day numbers in step with them. It fills the
 * three cycle series from the number of days between birth and start. Each change of person or
 * start date ends in ComputeCurves. Edits then mark the document modified and refresh the views.
 */
#include "studies/biorythme_doc.h"

#include "framework/archive.h"
#include "people/wizard_identity.h"
#include "studies/study_steps.h"

// The names list is held by reference, so it must outlive the document.
COndarisDoc::COndarisDoc(NamesList &names, QObject *parent) : CDocument(parent), m_names(names) {}

void COndarisDoc::RefreshBirth()
{
    birthText = DateText(birthDate);
    birthDay = DayNumber(birthDate);
}

void COndarisDoc::RefreshWeekday()
{
    birthWeekday = WeekdayName(birthDate);
}

void COndarisDoc::ComputeCurves()
{
    // The series begin at the start's day counted from birth, so both day numbers must be current
    // before this runs.
    FillCycleSeries(startDay - birthDay, curveIntellectual, curveSentimental, curvePhysical, pi);
}

bool COndarisDoc::RunIdentityStep(const QString &title, bool edit)
{
    CWizidentite step(DialogParent());
    step.m_names = m_names;
    step.m_bOnePerson = true;
    step.m_strTitle = title;
    // When editing, the wizard opens on the current person and birth date.
    if (edit) {
        step.m_bEdit = true;
        step.m_strName1 = name;
        step.m_dateBirth1 = birthDate;
    }
    if (!ConfirmIdentityStep(step, m_names))
        return false;
    name = step.m_strName1;
    birthDate = step.m_dateBirth1;
    // The weekday is refreshed by the callers once this returns true.
    RefreshBirth();
    return true;
}

bool COndarisDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return false;
    if (!RunIdentityStep(QStringLiteral("Biorythme : Données d'Identification"), false))
        return false;
    if (!ConfirmStartStep(QStringLiteral("Biorythme : Date de départ du biorythme"), false,
                          startDate))
        return false;
    // The start's derived values are set before the curves are filled, which depend on them.
    RefreshStart();
    RefreshWeekday();
    ComputeCurves();
    SetModifiedFlag();
    return true;
}

void COndarisDoc::OnEditPersons()
{
    if (!RunIdentityStep(EditCaption(*this), true))
        return;
    RefreshWeekday();
    ComputeCurves();
    SetModifiedFlag();
    UpdateAllViews();
}

void COndarisDoc::OnEditStartDate()
{
    if (!EditStart(*this))
        return;
    ComputeCurves();
    SetModifiedFlag();
    UpdateAllViews();
}

// Loading below reads in the same order as storing: comment, person, start date.
void COndarisDoc::Serialize(CArchive &ar)
{
    if (ar.IsStoring()) {
        ar.WriteString(comment);
        WritePerson(ar, name, birthDate);
        ar.WriteDate(startDate);
        return;
    }
    // Nothing is taken, and nobody registered, before the whole file has been read and checked.
    QString readComment = ar.ReadString();
    PersonRecord person = ReadPerson(ar);
    const COleDateTime readStart = ReadStudyDate(ar);
    if (!ar.ok())
        return;
    comment = std::move(readComment);
    // Sets the members and fills the curves. A load does not mark the document modified.
    SetPersonAndStart(std::move(person), readStart);
    RegisterPerson(m_names, name, birthDate);
}

void COndarisDoc::SetPersonAndStart(PersonRecord person, const COleDateTime &start)
{
    name = std::move(person.name);
    birthDate = person.birthDate;
    startDate = start;
    RefreshBirth();
    RefreshStart();
    RefreshWeekday();
    ComputeCurves();
}
