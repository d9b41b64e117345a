#pragma once
// The maker's addresses that the Help menus, the About box and the update check use: settings
// under GLOBAL\Details, each with a default that holds until the value is set. A value the
// user emptied stays empty, and the command that needs it says so instead of doing nothing.
#include <QString>

class QWidget;

namespace MakerAddresses {

enum Address {
    HomePage,     // "Home Page": a web address, opened by ZAV Software Online
    SupportMail,  // "Support Email": an e-mail address without "mailto:", opened by Email Support
    UpdateServer, // "Update Server": the host (an "https://" in front is kept) of the version file
    DownloadPage, // "Download Page": where a newer version is offered
};

QString SettingName(Address a);
QString Default(Address a);
// The setting as the store holds it; the default while the value was never set.
QString Load(Address a);
// The catalogue message that tells the user the setting is empty.
long NotSetMessage(Address a);
// Hands the address to the desktop: a web page to the browser, the e-mail address to the mail
// program. An empty setting is told and nothing opens. True when the desktop took it.
bool Open(Address a, QWidget *window);

} // namespace MakerAddresses
