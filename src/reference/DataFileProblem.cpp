/*
 * Shows one warning; both texts go in through a single arg() call, so a "%2" inside the file name
 * stays literal.
 */
#include "reference/DataFileProblem.h"

#include "platform/services/MessageService.h"

void DataFileProblem::report(const QString& fileName, const QString& detail)
{
    MsgBox(QStringLiteral("The file %1 can't be read; it may be damaged. Please reinstall it.\n\n%2")
               .arg(fileName.toUpper(), detail),
           vbOKOnly + vbExclamation);
}
