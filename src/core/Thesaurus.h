#pragma once
// Synonym look-up for the look-up window.
#include <QString>

// The meanings of word as text: "Thesaurus Result For: " + word + "\r\n",
// then "\r\n" + meaning for each meaning, or "[None Found]". Empty text after
// a message when no word is given or no thesaurus is installed.
QString GetThesaurus(const QString& word);
