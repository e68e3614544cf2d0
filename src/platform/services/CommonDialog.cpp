#include "platform/services/CommonDialog.h"

#include "platform/help/HelpViewer.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

namespace {
CommonDialog::Responder g_responder;

// "Desc (*.a)|*.a|Desc2 (*.b)|*.b" -> "Desc (*.a);;Desc2 (*.b)"
QString qtFilter(const QString& filter, int index, QString* selected)
{
    QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i];
        QString pat = parts[i + 1];
        pat.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString f = desc.contains(QLatin1Char('(')) ? desc : desc + QStringLiteral(" (") + pat + QLatin1Char(')');
        out << f;
        if (i / 2 + 1 == index && selected) *selected = f;
    }
    return out.join(QStringLiteral(";;"));
}
}  // namespace

CommonDialog::CommonDialog(QWidget* owner) : m_owner(owner) {}
CommonDialog::~CommonDialog() = default;

void CommonDialog::setResponder(Responder r) { g_responder = std::move(r); }

QColor CommonDialog::toQColor(long n) { return QColor(int(n & 0xff), int((n >> 8) & 0xff), int((n >> 16) & 0xff)); }
long CommonDialog::fromQColor(const QColor& c) { return long(c.red()) + 256L * c.green() + 65536L * c.blue(); }

QPrinter* CommonDialog::printer()
{
    if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return m_printer.get();
}

bool CommonDialog::ShowSave()
{
    if (g_responder) {
        bool ok = g_responder(Kind::Save, *this);
        if (!ok) FileName.clear();
        return ok;
    }
    QString selected;
    QString f = qtFilter(Filter, FilterIndex, &selected);
    QFileDialog::Options opts;
    if (!(Flags & cdlOFNOverwritePrompt)) opts |= QFileDialog::DontConfirmOverwrite;
    QString start = InitDir.isEmpty() ? FileName : InitDir + QLatin1Char('/') + FileName;
    QString name = QFileDialog::getSaveFileName(m_owner, DialogTitle, start, f, &selected, opts);
    FileName = name;
    return !name.isEmpty();
}

bool CommonDialog::ShowOpen()
{
    if (g_responder) {
        bool ok = g_responder(Kind::Open, *this);
        if (!ok) FileName.clear();
        return ok;
    }
    QString selected;
    QString f = qtFilter(Filter, FilterIndex, &selected);
    QString name = QFileDialog::getOpenFileName(m_owner, DialogTitle, InitDir, f, &selected);
    FileName = name;
    return !name.isEmpty();
}

bool CommonDialog::ShowPrinter()
{
    if (g_responder) return g_responder(Kind::Print, *this);
    QPrintDialog dlg(printer(), m_owner);
    if (Flags & cdlPDSelection) {
        dlg.setOption(QAbstractPrintDialog::PrintSelection, true);
        dlg.setPrintRange(QAbstractPrintDialog::Selection);
    }
    if (Flags & cdlPDNoPageNums) dlg.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dlg.exec() == QDialog::Accepted;
}

bool CommonDialog::ShowFont()
{
    if (g_responder) return g_responder(Kind::Font, *this);
    QFont initial(FontName);
    if (FontSize > 0) initial.setPointSizeF(FontSize);
    initial.setBold(FontBold);
    initial.setItalic(FontItalic);
    bool ok = false;
    QFont f = QFontDialog::getFont(&ok, initial, m_owner, DialogTitle);
    if (ok) {
        FontName = f.family();
        FontSize = f.pointSizeF();
        FontBold = f.bold();
        FontItalic = f.italic();
    }
    return ok;
}

bool CommonDialog::ShowColor()
{
    if (g_responder) return g_responder(Kind::Color, *this);
    QColor c = QColorDialog::getColor(toQColor(Color), m_owner, DialogTitle);
    if (!c.isValid()) return false;
    Color = fromQColor(c);
    return true;
}

bool CommonDialog::ShowHelp()
{
    if (g_responder) return g_responder(Kind::Help, *this);
    if (HelpFile.isEmpty()) return false;
    return HelpViewer::showContents(HelpFile);
}
