#pragma once
// Hand-off of web pages and e-mail to the user's own browser and mail
// program; the program never talks to the network itself.
#include <QString>

class QWidget;

// Hands a complete web or "mailto:" address to the user's programs. Any
// address that does not contain "mailto" first gets the connection notice.
void OpenURL(const QString& address);
// Puts text on the clipboard through the "Email Sender" window (modal),
// owned by `owner` (the active window when none is given); the return
// from it is an activation of the owner's window.
void SendEmail(const QString& text, QWidget* owner = nullptr);
// Offers the maker's home page (after a message about a missing file).
void AskVisitHomepage();
// Opens the update-notification web form.
void OpenNotifiedPage();

// The maker's web site followed by path ("" for the home page, "/support"...).
QString makerAddress(const QString& path = QString());
// A "mailto:" address with its recipient and header values percent-encoded,
// so that "&", "?", "#" or blanks in them can't break the address. An empty
// recipient leaves it to the mail program to ask; an empty body adds none.
QString mailtoAddress(const QString& recipient, const QString& subject, const QString& body = QString());
