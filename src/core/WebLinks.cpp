#include "core/WebLinks.h"

#include "core/frmEmail.h"
#include "platform/services/ModalRunner.h"
#include "platform/services/BuildInfo.h"
#include "platform/services/MessageService.h"
#include "platform/services/Shell.h"
#include "platform/services/WindowActivation.h"

#include <QApplication>
#include <QUrl>

void OpenURL(const QString& address)
{
    // Deliberately case-sensitive: only our own lower-case "mailto:" addresses skip the notice.
    if (!address.contains(QStringLiteral("mailto")))
        MsgBox(QStringLiteral("Make sure you're connected to the Internet."), vbInformation);
    Shell::openUrl(address);  // what the platform answers is not examined
}

void SendEmail(const QString& text, QWidget* owner)
{
    frmEmail window(owner ? owner : QApplication::activeWindow());
    window.Message = text;
    ModalRunner::run(&window);  // tests answer it there
    // The e-mail window is another of the program's windows: coming back
    // from it is an activation of the window it was opened from.
    if (owner) WindowActivation::returnFrom(owner->window());
}

void AskVisitHomepage()
{
    const QString home = makerAddress();
    if (MsgBox(QStringLiteral("Would you like to visit our homepage ") + home +
                   QStringLiteral(" to check for a new FREE upgrade version anyways?"),
               vbYesNo + vbQuestion) == vbYes)
        OpenURL(home);
}

void OpenNotifiedPage() { OpenURL(makerAddress(QStringLiteral("/scrivela/forms/notified.html"))); }

QString makerAddress(const QString& path) { return BuildInfo::makerSite() + path; }

QString mailtoAddress(const QString& recipient, const QString& subject, const QString& body)
{
    // The recipient keeps the signs an address list is written with; a
    // header value keeps only the unreserved ones ("+" too is encoded, as
    // some mail programs read it as a blank).
    QString address = QStringLiteral("mailto:") +
                      QString::fromLatin1(QUrl::toPercentEncoding(recipient, QByteArrayLiteral("@!$'()*+,;:")));
    address += QStringLiteral("?subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject));
    if (!body.isEmpty()) address += QStringLiteral("&body=") + QString::fromLatin1(QUrl::toPercentEncoding(body));
    return address;
}
