#pragma once
// The page editor of the active document window, when that window is a page in a page view.
namespace platform {
class DHTMLEditInterface;
}

platform::DHTMLEditInterface *ActivePageEditor();
