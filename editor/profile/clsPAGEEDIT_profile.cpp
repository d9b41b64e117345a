// The personal profile's services of the page editing class: the Insert > My Profile items and
// their menu state, the profile folder, and the country list and web-address rule of the My
// Profile window.
#include "pageedit/clsPAGEEDIT.h"

#include "mainwindow/MainWindow.h"
#include "profile/ProfileItems.h"
#include "profile/ProfileStore.h"
#include "startup/Forms.h"
#include "startup/ProgramFolder.h"
#include "startup/Services.h"
#include "startup/clsFILEFOLDR.h"
#include "startup/clsREGISTRY.h"
#include "startup/modTEXTLIB.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <algorithm>

namespace {

// Shared path of the insert commands below: looks up the table entry, brings the store up to date
// and hands the joined text to TextString. A menu name that the table does not hold ends the call
// without a message, so the names here and in the table have to match letter for letter.
void insertItem(clsPAGEEDIT *self, const char *menu)
{
    const ProfileItems::Item *item = ProfileItems::Find(QString::fromLatin1(menu));
    if (!item)
        return;
    // Details gives the texts as they stand, so the refresh has to come first. While the My
    // Profile window holds the store, the refresh does nothing and the window's unconfirmed texts
    // are what gets inserted.
    ProfileStore::Shared().Refresh();
    const QString text = ProfileItems::Text(*item, ProfileStore::Shared().Details());
    // An empty text would only replace the selected text with nothing: the document is left
    // as it is, its modified mark included.
    if (!text.isEmpty())
        self->TextString(text);
}

// Puts a folder through FileSlashCheck. Without that service the folder comes back as given, so
// callers cannot count on a closing slash.
QString slashed(const QString &folder)
{
    return svc::clsFILEFOLDR ? svc::clsFILEFOLDR->FileSlashCheck(folder) : folder;
}

// The order here is not the order shown: CountriesComboAdd sorts the names, so a new one may stand
// anywhere. Congo and Guinea stand twice and appear twice in the list. The names are read as
// Latin-1, so plain ASCII spelling keeps them independent of the source file's encoding.
const char *const kCountries[] = {
    "United States", "United Kingdom", "Afghanistan", "Albania", "Algeria", "American Samoa", "Andorra",
    "Angola", "Anguilla", "Antarctica", "Antigua and Barbuda", "Arctic Ocean", "Argentina", "Armenia",
    "Aruba", "Ashmore and Cartier Island", "Atlantic Ocean", "Australia", "Austria", "Azerbaijan", "Bahamas",
    "Bahrain", "Baker Island", "Bangladesh", "Barbados", "Bassas de India", "Belarus", "Belgium", "Belize",
    "Benin", "Bermuda", "Bhutan", "Bolivia", "Bosnia and Herzegovina", "Botswana", "Bouvet Island", "Brazil",
    "British Indian Ocean Territory", "British Virgin Islands", "Great Britain", "Brunei", "Bulgaria",
    "Burkina Faso", "Burma", "Burundi", "Cambodia", "Cameroon", "Canada", "Cape Verde", "Cayman Islands",
    "Central African Republic", "Chad", "Chile", "China", "Christmas Island", "Clipperton Island",
    "Cocos (Keeling) Islands", "Colombia", "Comoros", "Congo", "Congo", "Cook Islands", "Coral Sea Islands",
    "Costa Rica", "Cote d Ivoire", "Croatia", "Cuba", "Cyprus", "Czech Republic", "Denmark", "Djibouti",
    "Dominica", "Dubai", "Dominican Republic", "East Timor", "Ecuador", "Egypt", "El Salvador", "England",
    "Equatorial Guinea", "Eritrea", "Estonia", "Ethiopia", "Europa Island", "Falkland Islands",
    "Faroe Islands", "Fiji", "Finland", "France", "French Guiana", "French Polynesia",
    "French Southern and Antartic Lands", "Gabon", "Gambia", "Gaza Strip", "Georgia", "Germany", "Ghana",
    "Gibraltar", "Glorioso Islands", "Greece", "Greenland", "Grenada", "Guadeloupe", "Guam", "Guatemala",
    "Guernsey", "Guinea", "Guinea", "Guyana", "Haiti", "Heard Island and McDonald Island",
    "Holy See (Vatican City)", "Honduras", "Hong Kong", "Howland Island", "Hungary", "Iceland", "India",
    "Indian Ocean", "Indonesia", "Iran", "Iraq", "Ireland", "Israel", "Italy", "Jamaica", "Jan Mayen",
    "Japan", "Jarvis Island", "Jersey", "Johnston Atoll", "Jordan", "Juan de Nova Island", "Kazakhstan",
    "Kenya", "Kingman Reef", "Kiribati", "North Korea (Democratic)", "South Korea (Republic)", "Kuwait",
    "Kyrgyzstan", "Laos", "Latvia", "Lebanon", "Lesotho", "Liberia", "Libya", "Liechtenstein", "Lithuania",
    "Luxembourg", "Macau", "Macedonia", "Madagascar", "Malawi", "Malaysia", "Maldives", "Mali", "Malta",
    "Isle of Man", "Marshall Islands", "Martinique", "Mauritania", "Mauritius", "Mayotte", "Mexico",
    "Micronesia", "Midway Islands", "Moldova", "Monaco", "Mongolia", "Montserrat", "Morocco", "Mozambique",
    "Namibia", "Nauru", "Navassa Island", "Nepal", "Netherlands", "Netherlands Antilles", "New Caledonia",
    "New Zealand", "Nicaragua", "Niger", "Nigeria", "Niue", "Norfolk Island", "Northern Ireland",
    "Northern Mariana Islands", "Norway", "Oman", "Pacific Ocean", "Pakistan", "Palau", "Palmyra Atoll",
    "Panama", "Papua New Guinea", "Paracel Islands", "Paraguay", "Peru", "Philippines", "Pitcairn Islands",
    "Poland", "Portugal", "Puerto Rico", "Qatar", "Reunion", "Romania", "Russia", "Rwanda", "Saint Helena",
    "Saint Kitts and Nevis", "Saint Lucia", "Saint Pierre and Miquelon", "Saint Vincent and the Grenadines",
    "Samoa", "San Marino", "Sao Tome and Principe", "Saudi Arabia", "Scotland", "Senegal",
    "Serbia and Montenegro", "Seychelles", "Sierra Leone", "Singapore", "Slovakia", "Slovenia",
    "Solomon Islands", "Somalia", "South Africa", "South Georgia and the South Sandwich Islands",
    "Southern Ocean", "Spain", "Spratly Islands", "Sri Lanka", "Sudan", "Suriname", "Svalbard", "Swaziland",
    "Sweden", "Switzerland", "Syria", "Tajikistan", "Tanzania", "Thailand", "Togo", "Tokelau", "Tonga",
    "Trinidad and Tobago", "Tromelin Island", "Tunisia", "Turkey", "Turkmenistan",
    "Turks and Caicos Islands", "Tuvalu", "Uganda", "Ukraine", "United Arab Emirates", "Uruguay",
    "Uzbekistan", "Vanuatu", "Venezuela", "Vietnam", "Virgin Islands", "Wake Island", "Wales",
    "Wallis and Futuna", "West Bank", "Western Sahara", "Yemen", "Yugoslavia", "Zambia", "Zimbabwe",
    "Taiwan", "French West Indies",
};

} // namespace

// Sets the enabled state of the profile items in the main window's menu from the current details.
// Called while the main window is not loaded, it returns before the profile is read.
void clsPAGEEDIT::ProfileUpdateMenu()
{
    MainWindow *m = MainWindowIfLoaded();
    if (!m)
        return;
    ProfileStore::Shared().Refresh();
    const QVector<QString> &details = ProfileStore::Shared().Details();
    // A table entry for which the window has no action is passed over, and the others are still
    // set.
    for (const ProfileItems::Item &item : ProfileItems::All())
        if (QAction *a = m->Item(QString::fromLatin1(item.menu)))
            a->setEnabled(ProfileItems::Enabled(item, details));
}

void clsPAGEEDIT::ProfileAddressHome() { insertItem(this, "mnuINSERTHOMEADDRESS"); }
void clsPAGEEDIT::ProfileAddressWork() { insertItem(this, "mnuINSERTWORKADDRESS"); }
void clsPAGEEDIT::ProfileFullName() { insertItem(this, "mnuINSERTPROFILEFULLNAME"); }
void clsPAGEEDIT::ProfileDateOfBirth() { insertItem(this, "mnuINSERTPROFILEDOB"); }
void clsPAGEEDIT::ProfileJobTitle() { insertItem(this, "mnuINSERTPROFILEJOBTITLE"); }
void clsPAGEEDIT::ProfileMobile() { insertItem(this, "mnuINSERTPROFILEMOBILE"); }
void clsPAGEEDIT::ProfileNotes() { insertItem(this, "mnuINSERTPROFILENOTES"); }
void clsPAGEEDIT::ProfilePhoneHome() { insertItem(this, "mnuINSERTHOMEPHONE"); }
void clsPAGEEDIT::ProfileFaxHome() { insertItem(this, "mnuINSERTHOMEFAX"); }
void clsPAGEEDIT::ProfilePhoneWork() { insertItem(this, "mnuINSERTWORKPHONE"); }
void clsPAGEEDIT::ProfileFaxWork() { insertItem(this, "mnuINSERTWORKFAX"); }
void clsPAGEEDIT::ProfileEmailHome() { insertItem(this, "mnuINSERTHOMEEMAIL"); }
void clsPAGEEDIT::ProfileEmailWork() { insertItem(this, "mnuINSERTWORKEMAIL"); }
void clsPAGEEDIT::ProfileWebsiteHome() { insertItem(this, "mnuINSERTHOMEWEB"); }
void clsPAGEEDIT::ProfileWebsiteWork() { insertItem(this, "mnuINSERTWORKWEB"); }

// ProfileStore::Refresh calls this to find its folder, so calling Refresh or Detail from here
// could recurse without end; FolderShared is static and touches no store. The stored folder is
// used when its path is absolute, the profile file is in it and the folder is not shared.
// Otherwise the program's folder is returned and also saved as the setting, which replaces the
// earlier choice.
QString clsPAGEEDIT::ProfileLocation()
{
    const QString fallback = slashed(ProgramFolder::path());
    const QString subKey = modTEXTLIB::strREGROOT + modTEXTLIB::strREGPREFERENCES + modTEXTLIB::strREGDETAILS;
    clsREGISTRY *reg = svc::clsREGISTRY;
    const QString stored = reg ? reg->StringLoad(modTEXTLIB::strHKCU, subKey, modTEXTLIB::strPROFILELOCATION, fallback)
                               : fallback;
    const QString folder = slashed(stored);
    // Only a profile the user keeps in a folder of their own is read from there.
    if (QDir::isAbsolutePath(folder) && QFileInfo(ProgramFolder::Join(folder, modTEXTLIB::strPROFILEFILE)).isFile()
        && !ProfileStore::FolderShared(folder))
        return folder;
    // On a first run the program's folder may hold no profile file yet, so the check above fails
    // for the fallback itself. It is returned all the same, and the store then tries to begin the
    // file there.
    if (reg)
        reg->StringSave(modTEXTLIB::strHKCU, subKey, modTEXTLIB::strPROFILELOCATION, fallback);
    return fallback;
}

// Refills the drop-down with the sorted country names and keeps the text typed in it. A second
// call replaces the entries instead of adding to them. Taiwan, near the end of the table, lands
// between Syria and Tajikistan.
void clsPAGEEDIT::CountriesComboAdd(QComboBox *ComboName)
{
    if (!ComboName)
        return;
    QStringList names;
    for (const char *n : kCountries)
        names << QString::fromLatin1(n);
    // The list sorts as a sorted drop-down does: letter case aside, doubles kept.
    std::stable_sort(names.begin(), names.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // Filling the list chooses no entry.
    const QSignalBlocker quiet(ComboName);
    // Read before clear, which empties the edit field as well.
    const QString typed = ComboName->currentText();
    ComboName->clear();
    ComboName->addItems(names);
    // Qt makes the first entry current when entries go into an empty drop-down, so that choice is
    // taken back here. Doing so also empties the edit field, which is why the typed text is set
    // last.
    ComboName->setCurrentIndex(-1);
    ComboName->setEditText(typed);
}

// Puts strHTTP in front of an address that begins with none of the three known prefixes. An empty
// text stays empty, so a cleared box does not turn into a bare prefix.
QString clsPAGEEDIT::HTMLAddressUpdateCheck(const QString &WebString)
{
    if (WebString.isEmpty())
        return WebString;
    // The lowered copy serves only the comparison, which needs the prefix constants to be in lower
    // case. The address itself goes back with its capitals, since the part after the host can
    // depend on them.
    const QString lower = WebString.toLower();
    // A secure address is a web address too: it would be spoilt by another scheme in front.
    if (lower.startsWith(modTEXTLIB::strHTTP) || lower.startsWith(modTEXTLIB::strHTTPS) || lower.startsWith(modTEXTLIB::strFTP))
        return WebString;
    return modTEXTLIB::strHTTP + WebString;
}
