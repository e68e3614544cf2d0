#include "platform/controls/SearchCombo.h"

SearchCombo::SearchCombo(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // The editable combo's own completer fills in the first remembered text
    // that begins with what was typed, and Enter then only accepts that.
    setCompleter(nullptr);
}
