/*
 * Connects look-ups to the main window: reads its selection, shows an answer in a modal window and
 * hands the focus back.
 */
#include "reader/QuickInfo.h"

#include "core/Globals.h"
#include "core/Thesaurus.h"
#include "platform/richtext/RichTextBox.h"
#include "reader/ModalRunner.h"
#include "reader/WindowRegistry.h"
#include "reader/frmMain.h"
#include "reader/frmMessage.h"

QString QuickInfo::selectedText() { return gMainForm ? gMainForm->rtfMain->SelText() : QString(); }

void QuickInfo::show(const QString& answer, bool isRtf)
{
    frmMessage window(gMainForm);
    if (isRtf)
        window.rtfMessage->setTextRTF(answer);
    else
        window.rtfMessage->setText(answer);
    ModalRunner::run(&window);
}

void QuickInfo::setFocusBack()
{
    if (gMainForm) gMainForm->SetFocusBack();
}

void QuickInfo::registerThesaurus()
{
    // The lambda captures nothing and reads the selection each time the command runs, not when it
    // is registered.
    WindowRegistry::addAction(QStringLiteral("ID_mnuThesaurus"), [] { show(GetThesaurus(selectedText())); });
}
