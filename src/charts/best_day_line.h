#pragma once

#include <QString>

class StudyDays;
struct BestDay;
struct BestDaysQuery;

// A best day as its list writes it: "Mardi 16/03/2027 : Intellectuel 84%, Sentimental 60%,
// Physique 24% ; moyenne 56%", the values read as the tool tips read them, the mean that of the
// counted values.
QString BestDayLine(const StudyDays &days, const BestDay &day);

// What a list of best days counts, in French: "Physique, Sentimental, Intellectuel au-dessus de
// 0%, jours critiques exclus".
QString BestDaysRule(const BestDaysQuery &query);
