#pragma once
// The main window with "Bericht speichern..." at hand: SaveReport answers
// the save dialog with a file in the test's folder and returns the text of
// the PDF written there.
#include "tests/widgets/main_form_fixture.h"

#include "tests/pdf_text.h"

#include <QFile>

class ReportFixture : public MainFormFixture {
protected:
    QString SaveReport()
    {
        const QString path = dir.filePath("bericht.pdf");
        QFile::remove(path);
        dialogs.files.push_back(path);
        ui().Bericht1->trigger();
        return PdfText(path);
    }
};
