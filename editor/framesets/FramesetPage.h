#pragma once
// The two page formats the New Frameset dialog writes: the index page, which holds the
// frameset of the chosen template with the frames' sizes, names, files and options, and the
// small page written for a frame whose file does not exist yet. Lines end in CR LF; the last
// line, </HTML>, has none (the file write adds one).
//
// Texts from the dialog are escaped where they go into the markup, so a quote or "<" in a
// name cannot break the page; sizes must be whole per cent before a page is built.
#include <QString>

namespace FramesetPage {

struct Frame {
    QString File;    // the frame's src, and the file of its frame page
    QString Name;    // the frame's name, and the title and text of its frame page
    QString Height;  // per cent of the frameset, as the sample's size box holds it
    QString Width;
    bool Scroll = true;   // scrolling="auto", else "no"
    bool Resize = false;  // false marks the frame noresize
};

struct Frameset {
    int Template = 1;  // 1 to 14, numbered as the template list sorts them
    QString Title;
    bool Borders = true;
    Frame Frames[4];
};

// The number of frames template 1 to 14 uses (2, 3 or 4); 0 for any other number.
int FrameCount(int number);

// What stops the frameset from being written, for the user: "" when nothing does, else the
// frame and the setting at fault ("Frame 2 height"). A frame of the template needs a file
// name, and its height and width must be whole numbers from 1 to 100.
QString Problem(const Frameset &f);

// The whole index page; "" for a template number outside 1 to 14.
QString FramesetHTMLBuild(const Frameset &f);

// The page written for a new frame.
QString FramePageBuild(const QString &frameName);

// A frame file given as a web address (starting "http:", "https:" or "ftp:", or holding
// "www." where it is no full path), for which no frame page is written or opened.
bool IsWebAddress(const QString &file);

} // namespace FramesetPage
