#pragma once
// What the page window's mouse handlers ask of the page about the element under the mouse:
// the link address to show while hovering and the release's records (the link description,
// the table around the element, the picture record). Each asks the page once and gets a few
// values: the markup of a small element, of a big one (the body of a big page) only whether it
// holds a link and a block; a big element's markup is read when an analysis needs it, the
// release's records when a command first asks for them (MouseRecordsRead).
#include <optional>
#include <QString>

namespace platform {
class DHTMLEditInterface;
class DomObject;
}

namespace MouseRecords {

// The address for the status bar while the mouse is over element; no value leaves the panel
// as it is (see PageSelectionRecords::HoverLinkAddress).
std::optional<QString> Hover(platform::DHTMLEditInterface *editor, const platform::DomObject &element);

// Sets strLINKTEXT, strTABLESELECTED and the picture record for a release over element; those
// that stand on a big element's markup are left to fnMOUSERECORDSPENDING.
void Release(platform::DHTMLEditInterface *editor, const platform::DomObject &element);

} // namespace MouseRecords
