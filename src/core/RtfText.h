#pragma once
// Plain text put into an RTF document: "\", "{" and "}" are escaped and
// every character beyond ASCII is written as \uN? (N the signed 16-bit code
// unit, "?" the fallback for readers without Unicode).
#include <QString>
#include <QStringView>

void appendRtfText(QString& out, QStringView text);
QString escapedRtfText(QStringView text);
