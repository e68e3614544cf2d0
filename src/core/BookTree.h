#pragma once
// The tree of both testaments, their books and chapters. Node keys: "Root1"
// and "Root2" for the testaments, "X" and the book number for a book, the
// book number, ":" and the chapter number for a chapter.
class TreeView;

// Fills an empty tree (whose image list holds "GreenClosed", "GreenOpen",
// "RedClosed", "RedOpen" and "Chapter") and opens the New Testament.
void FillBookTree(TreeView* tree);
