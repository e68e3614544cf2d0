#pragma once
// An editable list of remembered search texts: the edit field holds the
// text to search for, the list the texts searched before. What the user
// types is what is searched: no remembered text is filled in while typing,
// and Enter neither completes, picks nor adds a list entry (a text that
// differs from an entry only in case stays as typed); Enter goes on to the
// window, whose default button runs the search.
#include <QComboBox>

class SearchCombo : public QComboBox {
    Q_OBJECT
public:
    explicit SearchCombo(QWidget* parent = nullptr);
};
