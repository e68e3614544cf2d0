/*
 * Runs each dialog from the object's public properties and writes the user's choice back into
 * them, so they are both input and output. Every Show method asks the responder first and opens
 * something real only when none is installed. The responder is shared by all instances, while the
 * printer belongs to one object.
 */
#include "platform/services/CommonDialog.h"

#include "platform/help/HelpViewer.h"
#include "platform/services/AppPaths.h"

#include <QColorDialog>
#include <QFileInfo>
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
    // Descriptions and patterns come in pairs; a last description without a pattern is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i];
        QString pat = parts[i + 1];
        // Qt separates patterns with spaces inside the parentheses, so "Text|*.txt;*.rtf" becomes
        // "Text (*.txt *.rtf)".
        pat.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString f = desc.contains(QLatin1Char('(')) ? desc : desc + QStringLiteral(" (") + pat + QLatin1Char(')');
        out << f;
        // The index counts from 1: the second pair has i = 2, and 2 / 2 + 1 = 2. An index outside
        // the list leaves selected untouched.
        if (i / 2 + 1 == index && selected) *selected = f;
    }
    return out.join(QStringLiteral(";;"));
}

// "doc" from "doc", ".doc" or " .doc "
QString bareExtension(const QString& ext)
{
    QString e = ext.trimmed();
    while (e.startsWith(QLatin1Char('.'))) e.remove(0, 1);
    return e;
}
}  // namespace

CommonDialog::CommonDialog(QWidget* owner) : m_owner(owner) {}
CommonDialog::~CommonDialog() = default;

void CommonDialog::setResponder(Responder r) { g_responder = std::move(r); }

// Red sits in the lowest byte: 197121 gives red 1, green 2, blue 3, and fromQColor turns that back
// into 1 + 512 + 196608. Bits above the lowest 24 are ignored.
QColor CommonDialog::toQColor(long n) { return QColor(int(n & 0xff), int((n >> 8) & 0xff), int((n >> 16) & 0xff)); }
long CommonDialog::fromQColor(const QColor& c) { return long(c.red()) + 256L * c.green() + 65536L * c.blue(); }

QPrinter* CommonDialog::printer()
{
    // Created on first use and kept, so what the user sets in ShowPrinter still holds when the
    // caller prints through the same object. The pointer is valid only as long as this dialog
    // object lives.
    if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return m_printer.get();
}

QString CommonDialog::withDefaultExtension(const QString& name, const QString& defaultExt)
{
    const QString ext = bareExtension(defaultExt);
    if (name.isEmpty() || ext.isEmpty()) return name;
    const QFileInfo info(name);
    // A path ending in a slash has no file name to extend. The suffix is whatever follows the last
    // dot, so "v1.2" counts as having one and stays as it is.
    if (info.fileName().isEmpty() || !info.suffix().isEmpty()) return name;
    QString base = name;
    if (base.endsWith(QLatin1Char('.'))) base.chop(1);  // "name." is typed as "name"
    return base + QLatin1Char('.') + ext;
}

QString CommonDialog::startFolder() const
{
    if (!InitDir.isEmpty() && QFileInfo(InitDir).isDir()) return InitDir;
    return AppPaths::documentsFolder();
}

bool CommonDialog::ShowSave()
{
    if (g_responder) {
        bool ok = g_responder(Kind::Save, *this);
        // Clearing comes first: the extension step returns an empty name unchanged, so a cancel
        // never turns into ".doc".
        if (!ok) FileName.clear();
        FileName = withDefaultExtension(FileName, DefaultExt);
        return ok;
    }
    QString selected;
    QString f = qtFilter(Filter, FilterIndex, &selected);
    QFileDialog dlg(m_owner, DialogTitle, startFolder(), f);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    // Qt asks before overwriting by default, so the option is set when the flag is absent.
    if (!(Flags & cdlOFNOverwritePrompt)) dlg.setOption(QFileDialog::DontConfirmOverwrite);
    // The typed name gets the default extension before the overwrite question.
    dlg.setDefaultSuffix(bareExtension(DefaultExt));
    if (!selected.isEmpty()) dlg.selectNameFilter(selected);
    if (!FileName.isEmpty()) dlg.selectFile(FileName);
    const QStringList chosen = dlg.exec() == QDialog::Accepted ? dlg.selectedFiles() : QStringList();
    // Names that already got their suffix in the dialog pass through this second call unchanged.
    FileName = chosen.isEmpty() ? QString() : withDefaultExtension(chosen.first(), DefaultExt);
    return !FileName.isEmpty();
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
    // The selected filter goes in as the initial choice; the one the user ends with is not carried
    // back to FilterIndex.
    QString name = QFileDialog::getOpenFileName(m_owner, DialogTitle, startFolder(), f, &selected);
    FileName = name;
    return !name.isEmpty();
}

bool CommonDialog::ShowPrinter()
{
    if (g_responder) return g_responder(Kind::Print, *this);
    QPrintDialog dlg(printer(), m_owner);
    // Flag values overlap between dialogs: 1 is read-only for files but selection for printing.
    // Flags must therefore hold the values of the dialog about to be shown.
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
    // Size 0 means unset and keeps Qt's default size, since a point size must be positive.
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
    // Qt reports a cancel as an invalid colour; Color then keeps its old value.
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
