#pragma once
// Texts that read whole in the fonts the window was given: a label beside its box, and a
// list as wide as its longest item.
class QLabel;
class QListWidget;
class QWidget;

namespace LabelFit {
// The label takes the room its whole caption needs in its font now, and the box starts
// after it, narrowed by as much.
void BeforeBox(QLabel *label, QWidget *box, int gapTwips);
// The list widens to show its longest item whole; what stands right of it moves along, what
// spans it widens, and so does its window.
void ListToItems(QListWidget *list);
}
