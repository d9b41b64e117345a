#pragma once
// How each window is opened for the table: as the user opens it (its menu item, the button of
// the window that opens it) over the program's services with one page open in the page editor.
#include <QString>
#include <functional>
#include <gtest/gtest.h>

class QWidget;

struct Opening {
    // Opens the window, or the window whose button opens it; a modal one is read while open.
    std::function<void()> open;
    // The window once it is open.
    std::function<QWidget *()> find;
    // Closes what the opening left open.
    std::function<void()> close;
    // When another window opens this one: that window once it is open, and what the user does
    // in it to open this one.
    std::function<QWidget *()> opener;
    std::function<void(QWidget *)> step;
};

// The opening of a window by its name in the table; nullptr when there is none.
const Opening *FindOpening(const QString &form);

// Opens the window, hands it to `read` while it shows, then closes it; false when it never showed.
bool Visit(const Opening &o, const std::function<void(QWidget *)> &read);

// The program's services, the main window and one page window, kept for the whole run.
class WindowsFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
};
