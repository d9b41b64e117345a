// A page opened into the real page window and saved without an edit keeps every character of
// its text and every attribute, in its own encoding.
#include "DocsFixture.h"

#include "docwindows/frmDOCHTML.h"
#include "platform/dhtmledit/DHTMLEdit.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocumentFragment>

namespace {

// The text a reader sees: tags gone, entities decoded, blanks folded.
QString visibleText(const QString &html) { return QTextDocumentFragment::fromHtml(html).toPlainText().simplified(); }

// The attributes of the markup as lower-case name and value.
QList<QPair<QString, QString>> attributes(const QString &html)
{
    QList<QPair<QString, QString>> out;
    // A letter must follow <, so closing tags, comments and doctypes are passed over. The match
    // ends at the first >, so the test pages keep that sign out of their attribute values.
    static const QRegularExpression tag("<[A-Za-z][^>]*>");
    // Group 3 holds a double-quoted value, group 4 a single-quoted one, group 5 a bare one:
    // class=x data-a='1' gives (class, x) and (data-a, 1). A name without = is not collected.
    static const QRegularExpression attr("\\s([A-Za-z-]+)=(\"([^\"]*)\"|'([^']*)'|([^\\s>]+))");
    for (auto t = tag.globalMatch(html); t.hasNext();) {
        const QString markup = t.next().captured(0);
        for (auto a = attr.globalMatch(markup); a.hasNext();) {
            const auto m = a.next();
            // A group that took no part is null, while an empty quoted value is empty but not
            // null, so isNull keeps alt="" as an empty value where isEmpty would not tell them
            // apart.
            const QString value = m.captured(3).isNull() ? (m.captured(4).isNull() ? m.captured(5) : m.captured(4)) : m.captured(3);
            // The quotes are dropped and the name is lower-cased, so a save may change either
            // without failing the comparison; the value must match exactly.
            out.append({m.captured(1).toLower(), value});
        }
    }
    return out;
}

using PageRoundTrip = Docs;

} // namespace

TEST_F(PageRoundTrip, AnUneditedPageKeepsItsTextAndAttributesInItsEncoding)
{
    frmDOCHTMLRegister();
    const struct {
        const char *name;
        const char *encoding;
        // Raw bytes in the page's own encoding: the euro sign is e2 82 ac in UTF-8 and 80 in
        // windows-1252. The "" after \x9f ends the escape, because the e that follows is a hex
        // digit and would be read into it.
        QByteArray bytes;
    } cases[] = {
        {"utf8.html", "UTF-8",
         "<html><head><meta charset=\"utf-8\"><title>Gr\xc3\xbc\xc3\x9f""e</title></head>"
         "<body class=x data-a='1'><p title=\"caf\xc3\xa9\" align=center>Gr\xc3\xbc\xc3\x9f""e \xe2\x82\xac 5</p>"
         "<a href=\"page two.html\" target=_blank>Link</a></body></html>\r\n"},
        {"cp1252.html", "windows-1252",
         "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\"></head>"
         "<body bgcolor=\"#FFFFFF\"><p id=p1>Gr\xfc\xdf Gott \x80 na\xefve</p><img src=\"a.gif\" alt=\"\xe9t\xe9\"></body></html>\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString p = file(c.name, c.bytes);
        svc::clsDOCUMENTS->DocumentOpenType(p);
        auto *page = qobject_cast<frmDOCHTML *>(Form<mdiPRGMAIN>()->ActiveForm());
        ASSERT_TRUE(page);
        ASSERT_TRUE(qobject_cast<platform::DHTMLEdit *>(page->dhtmlEDITOR)->waitReady(30000));
        EXPECT_TRUE(svc::clsDOCUMENTS->DocumentSaveExists());
        const QByteArray savedBytes = testenv::readFile(p);
        // One line end at the end, in the page's style, and a second save adds nothing.
        EXPECT_TRUE(savedBytes.endsWith(">\r\n"));
        // A doubled CR would appear if the LF of an existing CR LF were widened to CR LF again.
        EXPECT_FALSE(savedBytes.contains("\r\r"));
        EXPECT_TRUE(svc::clsDOCUMENTS->DocumentSaveExists());
        EXPECT_EQ(testenv::readFile(p), savedBytes);
        auto decode = QStringDecoder(c.encoding);
        const QString before = decode(c.bytes);
        // A decoder carries state from one call to the next, so the saved bytes get a fresh one
        // and hasError speaks for them alone.
        auto decodeAgain = QStringDecoder(c.encoding);
        // The call returns a lazy object that decodes when converted to QString; with auto here,
        // hasError would be asked before anything was decoded.
        const QString saved = decodeAgain(savedBytes);
        EXPECT_FALSE(decodeAgain.hasError());
        EXPECT_EQ(visibleText(saved), visibleText(before));
        const auto savedAttributes = attributes(saved);
        // Checked in one direction only: attributes the save adds are accepted. A pair is looked
        // up by name and value, not by element or order.
        for (const auto &a : attributes(before))
            EXPECT_TRUE(savedAttributes.contains(a)) << a.first.toStdString() << "=" << a.second.toStdString();
    }
    EXPECT_TRUE(status->messages.isEmpty());
}

TEST_F(PageRoundTrip, APageEditThatItsEncodingCannotHoldIsWrittenAsReferences)
{
    frmDOCHTMLRegister();
    const QByteArray bytes = "<html><head><meta charset=\"windows-1252\"></head><body><p>Gr\xfc\xdf</p></body></html>\r\n";
    const QString p = file("cp1252.html", bytes);
    svc::clsDOCUMENTS->DocumentOpenType(p);
    auto *page = qobject_cast<frmDOCHTML *>(Form<mdiPRGMAIN>()->ActiveForm());
    ASSERT_TRUE(page);
    ASSERT_TRUE(qobject_cast<platform::DHTMLEdit *>(page->dhtmlEDITOR)->waitReady(30000));
    Form<mdiPRGMAIN>()->Item("mnuVIEWSOURCEEDITOR")->trigger();
    ASSERT_EQ(page->strTABSEL, "Source Editor");
    // Found by type alone, so another QPlainTextEdit added to the page window could be returned
    // instead of the source box.
    QPlainTextEdit *box = page->findChild<QPlainTextEdit *>();
    ASSERT_TRUE(box);
    box->moveCursor(QTextCursor::End);
    box->insertPlainText(QStringLiteral(u"\u041f\u0440\u0438\u0432\u0435\u0442"));
    // Without the unsaved mark the save below would not be shown to have had an edit to write.
    ASSERT_TRUE(page->blnDOCUNSAVED);
    EXPECT_TRUE(svc::clsDOCUMENTS->DocumentSaveExists());
    EXPECT_TRUE(status->messages.isEmpty());
    const QByteArray saved = testenv::readFile(p);
    // These two letters exist in windows-1252 and stay single bytes; only letters the encoding
    // lacks become references.
    EXPECT_TRUE(saved.contains("Gr\xfc\xdf"));
    // The references are decimal code points: the first letter, U+041F, is 4 * 256 + 31 = 1055.
    EXPECT_TRUE(saved.contains("&#1055;&#1088;&#1080;&#1074;&#1077;&#1090;"));
    EXPECT_FALSE(page->blnDOCUNSAVED);
}

// Pages in UTF-16 with a byte-order mark and CR LF line ends, edited in the source editor and
// saved: the file stays UTF-16 in its byte order with its mark and line ends, and keeps every
// letter as a letter, none as a character reference.
TEST_F(PageRoundTrip, AUtf16PageIsSavedInUtf16)
{
    frmDOCHTMLRegister();
    const QString page = QStringLiteral(u"<html><head><title>\u041f\u0440\u0438\u0432\u0435\u0442</title></head>\r\n"
                                        u"<body><p>caf\u00e9 \u20ac \u4e2d\u6587</p></body></html>\r\n");
    for (const QByteArray &encoding : {QByteArray("UTF-16LE"), QByteArray("UTF-16BE")}) {
        SCOPED_TRACE(encoding.toStdString());
        status->messages.clear();
        const QByteArray original = testenv::encodedByHand(page, encoding, true);
        const QString p = file(QString::fromLatin1(encoding) + ".html", original);
        ASSERT_TRUE(svc::clsDOCUMENTS->DocumentOpenType(p));
        auto *w = qobject_cast<frmDOCHTML *>(Form<mdiPRGMAIN>()->ActiveForm());
        ASSERT_TRUE(w);
        ASSERT_TRUE(qobject_cast<platform::DHTMLEdit *>(w->dhtmlEDITOR)->waitReady(30000));
        // Unedited, it goes back byte for byte.
        EXPECT_TRUE(svc::clsDOCUMENTS->DocumentSaveExists());
        EXPECT_EQ(testenv::readFile(p), original);

        Form<mdiPRGMAIN>()->Item("mnuVIEWSOURCEEDITOR")->trigger();
        ASSERT_EQ(w->strTABSEL, "Source Editor");
        QPlainTextEdit *box = w->findChild<QPlainTextEdit *>();
        ASSERT_TRUE(box);
        QTextCursor at = box->document()->find(QStringLiteral(u"caf\u00e9"));
        ASSERT_FALSE(at.isNull());
        // find() leaves the word selected, and typing would replace it. Moving to the start of the
        // selection drops it, so X goes in front of the word.
        at.setPosition(at.selectionStart());
        box->setTextCursor(at);
        box->insertPlainText("X");
        ASSERT_TRUE(w->blnDOCUNSAVED);
        EXPECT_TRUE(svc::clsDOCUMENTS->DocumentSaveExists());
        EXPECT_TRUE(status->messages.isEmpty());
        const QByteArray saved = testenv::readFile(p);
        EXPECT_TRUE(saved.startsWith(encoding == "UTF-16LE" ? "\xFF\xFE" : "\xFE\xFF"));
        // The byte order is fixed here and the two bytes of the mark are cut off below, so text
        // written in the other order decodes to wrong letters and fails.
        auto decode = QStringDecoder(encoding == "UTF-16LE" ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        const QString text = decode(saved.mid(2));
        EXPECT_FALSE(decode.hasError());
        EXPECT_TRUE(text.contains(QStringLiteral(u">Xcaf\u00e9 \u20ac \u4e2d\u6587<"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral(u"\u041f\u0440\u0438\u0432\u0435\u0442")));
        EXPECT_FALSE(text.contains("&#"));
        // Each CR LF holds one LF, so equal counts mean that no LF stands without its CR.
        EXPECT_EQ(text.count("\r\n"), text.count('\n')) << "every line end as it was";
        EXPECT_FALSE(text.contains("\r\r"));
        // UTF-16 units are two bytes long, so an odd size would mean a stray or lost byte, such as
        // a line end added as one byte.
        EXPECT_EQ(saved.size() % 2, 0);
        svc::clsDOCUMENTS->DocumentWindowClose(w);
    }
}
