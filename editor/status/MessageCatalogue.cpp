/*
 * Turns a message or question number into the texts, icon number and button bar of a dialog, and
 * builds the extra lines that go with some of them. Message and Question are two separate number
 * ranges, so 1 means one thing in the first and another in the second. Each is a single switch
 * that builds a fresh Entry on every call, with no stored state, and an unlisted number yields a
 * default-built Entry. Nothing is shown or decided here: the caller displays the Entry and acts on
 * the answer as its help text promises.
 */
#include "MessageCatalogue.h"

namespace MessageCatalogue {

// Part2 reaches the help text in two ways: messages 22 and 23 put it between brackets, and the
// messages built with withReason add it as the system's reason. The other messages ignore it.
// Numbers and named constants are labels of one switch, so a new constant whose value is already
// taken here does not compile.
Entry Message(long Number, const QString &Part2)
{
    // Every message gets the Close bar, since it asks nothing. The help comes as a QString, not as
    // a literal like the headline, because some help texts are put together at run time.
    auto e = [](const char *headline, const QString &help, int icon) {
        return Entry{true, QString::fromUtf8(headline), help, icon, Bar::Close};
    };
    // Reads a literal as UTF-8, so that text outside ASCII would survive too.
    auto s = [](const char *t) { return QString::fromUtf8(t); };
    // A file that could not be opened or written: the reason the system gave follows the help
    // line, which only guesses.
    auto withReason = [&](const char *help) {
        // With message 10 and the reason "Permission denied", the help line is followed by a
        // second line, "The system says: Permission denied". An empty reason adds no line, so the
        // label never stands there with nothing after it.
        return Part2.isEmpty() ? s(help) : s(help) + QLatin1Char('\n') + ReasonLine(Part2);
    };
    // The gaps in the numbering, such as 3, 4 and 13, are not listed and end in the default.
    switch (Number) {
    case 1: return e("Spelling has now finished.", s("Your document has been fully checked."), 22);
    case 2: return e("The document does not exist.", s("If you want to remove this then please use the Close function in File menu."), 70);
    case 5: return e("You cannot divide by zero.", s("In maths you can never divide a number with nothing."), 15);
    case 6: return e("The list clearing has finished.", s("The recent document's list is now empty."), 70);
    case 7: return e("This document is too large for normal viewing.", s("The document will be loaded into the rich text window."), 70);
    case 8: return e("The document cannot be opened.", withReason("The document may no longer exist or has not been saved yet."), 4);
    case 9: return e("The line number cannot be viewed.", s("please try a number less to search in the current lines available."), 55);
    case 10: return e("There is a problem saving the document.", withReason("This is could possibly be a read-only document."), 70);
    case 11: return e("Before you can print, you need to install a printer.", s("To do this, click Start, Settings, then Printers, and then double-click Add Printer."), 16);
    case 12: return e("There is a problem with sending your email. ", s("Please check your default mailing program is working correctly."), 13);
    case 14: return e("The template does not exist.", s("Please select another template to open."), 70);
    case 15: return e("This is the wrong document type.", s("You can only insert a CSS file into a HTML based Document."), 70);
    case 16: return e("Nothing was selected, please try again.", s("You can only create a CSS file by first selecting some of the components."), 70);
    case 17: return e("There is a problem accessing a hyperlink.", s("Hyperlinks will only work where you open existing documents."), 13);
    case 18: return e("The web document cannot be opened.", s("There may be a problem with the connection or a typying error."), 4);
    // Same help as message 8; only the headline tells a failed reopening from a failed opening.
    case 19: return e("The document cannot be reopened.", withReason("The document may no longer exist or has not been saved yet."), 4);
    case 20: return e("There is a problem opening the picture.", s("The picture may no longer exist or has not been saved yet."), 4);
    case 21: return e("A scan of the document is complete.", s("You are ok to send the document as you have no external pictures to send."), 14);
    // The search text goes in as it is: "cat" gives "cannot find (cat) any more", and an empty
    // text leaves an empty pair of brackets. Message 23 does the same for replacing.
    case 22: return e("All Find references have been found.", "Finished searching the document and cannot find (" + Part2 + ") any more.", 55);
    case 23: return e("All Find references have been replaced.", "Finished searching the document and cannot replace (" + Part2 + ") any more.", 55);
    case 24: return e("You have reached the limit of  documents open in one session.", s("You will have to close Pelorin HTML and re-launch it."), 15);
    case 27: return e("There is a problem accessing the website", s("A connection cannot be made right now, please try again later."), 17);
    // MessageDetail treats this number specially and labels its detail as a version; if the number
    // changes here, it has to change there as well.
    case 29: return e("Latest Version.", s("You have the latest version, if you need updates then please contact support."), 13);
    case 30: return e("There is a problem opening the browser.", s("You have to save your page first before seeing the preview."), 14);
    case 31: return e("There is an error with that location.", s("You may not have access to that folder or a file may already exist."), 66);
    case 32: return e("Page Clean Complete.", s("The page has been optimized to the best legible state."), 55);
    case 35: return e("This file name already exists.", s("Please specify another name."), 4);
    case 37: return e("There is an error with that location.", s("You cannot create a folder in this location."), 4);
    case 40: return e("The new dictionary is now complete.", s("The dictionary is now compacted."), 55);
    // The personal profile: a write that failed, a folder others may change, a folder name.
    case 55: return e("Your profile could not be saved.", s("The folder may not exist, or you may not be allowed to write there."), 4);
    case 56: return e("That folder is shared with other users.", s("Your profile holds personal details: please keep it in a folder of your own."), 4);
    case 57: return e("That is not a folder name.", s("A folder name cannot hold a \"/\", and cannot be \".\" or \"..\"."), 4);
    // Links outside the web, mail, news and page schemes are never handed to the desktop.
    case LinkRefusedMessage: return e("This link cannot be opened.", s("Only web, e-mail, news and page links are opened from Pelorin HTML."), 13);
    // The range 1 to 100 is only quoted here, not checked; the wording has to follow whatever
    // check leads to this message.
    case FramesetSettingsMessage: return e("The frameset cannot be created.", s("Every frame needs a file name, and a size of 1 to 100 per cent."), 70);
    case PrintNoRoomMessage: return e("The margins leave no room to print.", s("Please make the margins smaller in Page Setup."), 16);
    case PrintFailedMessage: return e("There is a problem printing the document.", s("The printer or the file it prints to could not be used; please try again."), 16);
    case FileNameRefusedMessage: return e("This file name cannot be used.", s("A file name cannot hold / or \\ and cannot be a single or double dot."), 4);
    case LinkLocationMissingMessage: return e("The hyperlink has no location.", s("Please type or choose where the hyperlink leads to."), 70);
    // The key F6 is part of the wording, so a change of that shortcut needs a change here.
    case LinkPageEditorOnlyMessage: return e("The hyperlink cannot be inserted here.", s("Hyperlinks are inserted in the Page Editor; please switch to it with F6."), 70);
    case InsertPictureRefusedMessage: return e("A picture cannot be inserted here.", s("Pictures go into the page in the Page Editor; nothing has been inserted."), 70);
    case InsertFileRefusedMessage: return e("This file cannot be inserted.", s("It cannot be read, or it is neither text nor a picture; nothing has been inserted."), 70);
    case PictureTooLargeMessage: return e("The picture is too large for this change.", s("There is not enough memory to change a picture of this size; it has been left as it was."), 4);
    // Two windows never hold one file.
    case FileOpenElsewhereMessage: return e("This file is open in another window.", s("Close that window first, or save this document under another name."), 4);
    // Concerns a link such as /pics/a.gif, which counts from the site's root folder. A link such
    // as pics/a.gif counts from the document's own folder and has its own message,
    // LinkNoFolderMessage.
    case LinkNoSiteRootMessage: return e("This link starts at the site's root folder.", s("No site root folder is set, so a link that begins with / cannot be followed."), 13);
    case LinkProgramMessage: return e("This link names a program.", s("Pelorin HTML never starts programs or desktop entries from links."), 13);
    // The picture tools: a required field left empty (the detail line names it), and a picture
    // with no page to take it.
    case RequiredFieldMessage: return e("Please fill in this field.", s("The field named below must be filled in before the picture can be inserted."), 70);
    case PictureInsertRefusedMessage: return e("The picture cannot be inserted here.", s("Pictures go into a web page shown in the Page Editor or the Source Editor."), 70);
    // The help speaks of a file that the Entry does not name; the caller has to supply it as the
    // detail text.
    case DrawnPictureKeptMessage: return e("The drawn picture was kept but not inserted.", s("Only a web page takes a picture. The file named below is the first of the Insert Picture dialog's recent pictures."), 70);
    case LinkNoFolderMessage: return e("This link is relative to the document's folder.", s("Save the document first, so that its links have a folder to start from."), 13);
    // As with the frame sizes, the limit of 1000 is only quoted here and has to agree with the
    // code that applies it.
    case TableCountMessage: return e("That many rows or columns cannot be inserted at once.", s("Please insert at most 1000 rows and 1000 columns at a time."), 55);
    case TableGoneMessage: return e("The table cannot be changed from here.", s("It is no longer in the Page Editor as it was; double-click the table there and try again."), 70);
    case KeywordListUnreadableMessage: return e("The keyword list cannot be read.", s("The file may no longer exist or may not be a keyword list; your keywords were kept."), 4);
    case KeywordListUnwritableMessage: return e("The keyword list cannot be saved.", s("You may not have access to that folder or the file may be read-only; please choose another place."), 70);
    // The wording admits two spellings of the tag, so a page with <Head> counts as having none; it
    // has to stay in step with the search for the tag.
    case StyleSheetNoHeadMessage: return e("The style sheet cannot be linked into this page.", s("The link goes after a head tag written <HEAD> or <head>, and the page has none."), 70);
    case LinkNotOpenedMessage: return e("The desktop could not open this link.", s("No program on this desktop is set up to open the link named above."), 13);
    // This message and the next three quote the names of settings inside their texts. A renamed
    // setting has to be renamed here too, or the user is sent to look for one that does not exist.
    case HomePageNotSetMessage: return e("No web site address is set.", s("ZAV Software Online opens the address of the setting \"Home Page\", which is empty."), 13);
    case SupportMailNotSetMessage: return e("No support e-mail address is set.", s("Email Support writes to the address of the setting \"Support Email\", which is empty."), 13);
    case UpdateServerNotSetMessage: return e("No update server is set.", s("Check For Updates asks the server of the setting \"Update Server\", which is empty."), 13);
    case DownloadPageNotSetMessage: return e("No download page is set.", s("The new version is offered at the address of the setting \"Download Page\", which is empty."), 13);
    case PictureCopiedNotMovedMessage: return e("The picture was copied but not moved.", s("The original could not be removed from its folder, so both are kept. The copy is in the folder named above."), 70);
    case PictureNotInsertedMessage: return e("The picture could not be inserted.", s("The page did not take it, so nothing was written. Please try again in the Page Editor."), 70);
    // The counterpart of LinkProgramMessage for a document that would be handed to the desktop,
    // rather than for a link being followed.
    case DocumentProgramMessage: return e("This document is a program.", s("Pelorin HTML never hands programs or desktop entries to the desktop, which would start them rather than show them."), 13);
    // Warns when such a file is shown; NotTextSaveQuestion asks again before it is saved, which is
    // when its bytes may change.
    case NotTextFileMessage: return e("This file is not a text file.", s("It is shown as text, but some of its bytes are no text: saving it may change them."), 70);
    // For this and the next two messages the help names likely causes, and the system's reason,
    // when there is one, follows on its own line.
    case FileDeleteFailedMessage: return e("The file could not be deleted.", withReason("It may no longer exist, or you may not be allowed to change its folder."), 4);
    case FileMoveFailedMessage: return e("The file could not be moved.", withReason("A file of that name may be there already, or you may not be allowed to change one of the folders."), 4);
    case FileRenameFailedMessage: return e("The file could not be renamed.", withReason("A file of the new name may exist already, or you may not be allowed to change its folder."), 4);
    case StyleSheetMissingMessage: return e("The style sheet cannot be found.", s("The file named above no longer exists, so it has been neither opened nor linked. Delete it from the list, or add it again."), 4);
    // An unlisted number gives no text of its own and no error. The listed ones set the first
    // field to true.
    default: return Entry{};
    }
}

// The help text states what each button does, so the caller's handling of the answers and the
// wording here must be changed together. No question takes text from the caller, hence no second
// parameter.
Entry Question(long Number)
{
    // Unlike the helper in Message it takes the bar as an argument, because the questions differ
    // in whether they offer Cancel, and it can take the help as a plain literal.
    auto q = [](const char *headline, const char *help, int icon, Bar bar) {
        return Entry{true, QString::fromUtf8(headline), QString::fromUtf8(help), icon, bar};
    };
    switch (Number) {
    // No does not call the preview off: it goes on with the last saved document.
    case 1: return q("Would you like to save before previewing ?", "Press Yes to save or press No to view last saved document.", 4, Bar::YesNo);
    case 2: return q("Are you sure you want to delete?", "Press Yes to delete or press No to return to the document.", 31, Bar::YesNo);
    // No leads back to choosing again, so the existing document is left as it is.
    case 3: return q("The document already exists.", "Press Yes to Save or press No to try again.", 4, Bar::YesNo);
    case 4: return q("Do you want to update Contacts Panel.", "Press Yes to Update or press No to ignore.", 4, Bar::YesNo);
    // Here Yes is the answer that loses work, the opposite of the questions that offer to save.
    case 5: return q("Reopening will loose any changes.", "Press Yes to Reopen or press No to return to the document.", 4, Bar::YesNo);
    // Three answers are needed because No still closes the document and drops the changes; only
    // Cancel goes back to it. Question 13 and ProfileSaveQuestion use the same bar for the same
    // reason.
    case 6: return q("Do you wish to save before you close?", "Press Yes to save, press No to close the document, or cancel to return.", 3, Bar::YesNoCancel);
    case 7: return q("Changes made mean reopening the page.", "Press Yes to Reopen or press No to return to the document.", 4, Bar::YesNo);
    case 8: return q("The document has changed, do you want to see new version?", "Press Yes to Reopen or press No to return to the document.", 4, Bar::YesNo);
    case 9: return q("Do you want to change the whole document ?", "Press Yes to Reopen or press No to return to the document.", 4, Bar::YesNo);
    case 10: return q("Document must be saved first before sending email.", "Press Yes to save document and send email, press No to cancel email", 13, Bar::YesNo);
    case 11: return q("You are about to change document format.", "Press Yes to Save or press No to return to the document.", 4, Bar::YesNo);
    case 12: return q("There is a newer version available.", "Press Yes to Download new version or press No to return to the document.", 13, Bar::YesNo);
    case 13: return q("Do you want to save your changes to the list before closing ?", "Press Yes to save, press No to close the document, or cancel to return.", 3, Bar::YesNoCancel);
    case ProfileSaveQuestion: return q("Do you wish to save your profile before another one is opened?", "Press Yes to save your changes, press No to throw them away, or cancel to keep editing.", 3, Bar::YesNoCancel);
    case NotTextSaveQuestion: return q("This file is not a text file: do you want to save it all the same?", "Saving it from its text may change it. Press Yes to save, or press No to leave the file as it is.", 4, Bar::YesNo);
    // Neither answer destroys a version; KeptLine builds the line that tells where the one not
    // chosen has gone.
    case InterruptedSaveQuestion: return q("A save of this document was interrupted: do you want its earlier content back?", "Press Yes to put the earlier content back into the file, or press No to keep the file as it is. Either way the other version is kept.", 4, Bar::YesNo);
    // Its place after the named questions has no effect, as the switch goes by value. Yes accepts
    // the empty page.
    case 14: return q("Your Source code is empty", "Do you want to continue to the source window?.Press yes if you intentionally wanted a completely empty page.", 3, Bar::YesNo);
    default: return Entry{};
    }
}

// Adds the label without testing the reason: an empty one would give the label alone, which is why
// withReason tests first.
QString ReasonLine(const QString &reason) { return QStringLiteral("The system says: ") + reason; }

// Expects a folder that is known; an empty text would leave the sentence without its end.
QString KeptLine(const QString &folder) { return QStringLiteral("The version not chosen is kept in: ") + folder; }

// Only message 29 changes its detail: "1.002006" becomes "Version: 1.002006", and for other
// numbers Part1 is returned as given. Pass the bare version, not a text from VersionLabelText,
// which already starts with "Version: " and would show it twice. The number is one of Message's,
// not of Question's.
QString MessageDetail(long Number, const QString &Part1)
{
    return Number == 29 ? "Version: " + Part1 : Part1;
}

} // namespace MessageCatalogue
