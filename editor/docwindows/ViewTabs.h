#pragma once
// The window's view tab strip as the main window reaches it by name: TABS(position) gives
// the tab whose SetActive() switches the view. The strip itself is the page-tab library's.
#include "pagetabs/cmTABS.h"

class ViewTabs : public QObject
{
    Q_OBJECT
public:
    explicit ViewTabs(QObject *parent) : QObject(parent), strip(new cmTABS(this)) { setObjectName("cTABS"); }
    Q_INVOKABLE QObject *TABS(int position) const { return strip->TABS()->Item(position); }
    cmTABS *strip;
};
