#pragma once
#include <QString>

// Page editing services: text insertion at the caret, relative paths, the profile menu.
class clsPAGEEDIT
{
public:
    virtual ~clsPAGEEDIT() = default;
    // Enables the Insert > My Profile items from the profile's details.
    virtual void ProfileUpdateMenu();
    // A line break ("<BR>") in place of the page editor's selection.
    virtual void HTMLLineBreak();
    // The page views' proportional font, as the Preferences dialog offers it; "" when unset.
    QString FontIELoad();
    void FontIESave(const QString &NewFontName);
};
