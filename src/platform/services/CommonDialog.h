#pragma once
// The common dialog: save, open, print, font and colour dialogs, and help.
// Set the properties, call Show...(); a cancelled dialog leaves FileName
// empty (save/open) and returns false. A saved name without an extension
// gets DefaultExt, whoever answered the dialog. Tests install a responder
// that sees the dialog's properties and answers instead of a user.
#include <QColor>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

enum CommonDialogFlags {
    cdlOFNReadOnly = 1,
    cdlOFNOverwritePrompt = 2,
    cdlOFNHideReadOnly = 4,
    cdlOFNFileMustExist = 4096,
    cdlPDSelection = 1,
    cdlPDNoPageNums = 8,
    cdlPDReturnDC = 256,
    cdlCFScreenFonts = 1,
    cdlCFPrinterFonts = 2,
    cdlCFBoth = 3,
};

class CommonDialog {
public:
    enum class Kind { Save, Open, Print, Font, Color, Help };

    explicit CommonDialog(QWidget* owner = nullptr);
    ~CommonDialog();

    QString DialogTitle;
    QString DefaultExt;
    QString InitDir;
    QString Filter;   // "Text (*.txt)|*.txt|All (*.*)|*.*"
    int FilterIndex = 1;
    QString FileName;
    int Flags = 0;
    QString FontName;
    double FontSize = 0;
    bool FontBold = false;
    bool FontItalic = false;
    long Color = 0;   // red + 256 * green + 65536 * blue
    QString HelpFile;

    bool ShowSave();
    bool ShowOpen();
    // True when the user chose to print; the printer is ready then.
    bool ShowPrinter();
    bool ShowFont();
    bool ShowColor();
    bool ShowHelp();
    QPrinter* printer();

    // The responder answers for the user: it may change the dialog's
    // properties and returns false for a cancel.
    using Responder = std::function<bool(Kind, CommonDialog&)>;
    static void setResponder(Responder r);

    // A typed name without an extension ("toppane", "toppane.") gets the
    // default extension ("doc" or ".doc"); other names stay as they are.
    static QString withDefaultExtension(const QString& name, const QString& defaultExt);
    // Where the file dialogs start: InitDir when it is an existing folder,
    // otherwise the documents folder (the home folder where there is none).
    QString startFolder() const;

    static QColor toQColor(long colorNumber);
    static long fromQColor(const QColor& c);

private:
    QWidget* m_owner;
    std::unique_ptr<QPrinter> m_printer;
};
