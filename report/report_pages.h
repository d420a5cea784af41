#pragma once
// Lays a report's HTML out on the pages of a PDF writer, with a line above
// the text of every page (for instance that the report was made on the
// simulated sensor).
#include <QString>

class QPdfWriter;

// `pageNote` "" draws no line. False when the writer could not be painted on.
bool PaintReportPages(QPdfWriter& writer, const QString& html, const QString& pageNote);
